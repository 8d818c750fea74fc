/*
 * Wraps a float factor as a displayed bonus of type StatusOfflineEarning, so it can be handled
 * through ABonusVo like the others.
 */
#pragma once

#include "foundation/records/ABonusVo.h"

namespace tindrel {

// The offline-earning multiplier of a membership status.
class StatusOfflineEarningBonusVo final : public ABonusVo {
public:
    explicit StatusOfflineEarningBonusVo(float multiply) : _multiply(multiply) {}

    bool IsDisplayedUI() const override { return true; }
    tindrel::BonusType BonusType() const override { return tindrel::BonusType::StatusOfflineEarning; }

    float Multiply() const { return _multiply; }
    // Replaces the factor outright; calling it with 2 and then 3 leaves 3, not 6.
    void SetMultiply(float value) { _multiply = value; }

private:
    float _multiply;
};

}  // namespace tindrel
