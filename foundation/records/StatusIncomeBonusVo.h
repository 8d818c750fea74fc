/*
 * Carries a float factor under the type StatusEarning, which tells it apart from the
 * offline-earning bonus of the same shape.
 */
#pragma once

#include "foundation/records/ABonusVo.h"

namespace tindrel {

// The income multiplier of a membership status.
class StatusIncomeBonusVo final : public ABonusVo {
public:
    explicit StatusIncomeBonusVo(float multiply) : _multiply(multiply) {}

    bool IsDisplayedUI() const override { return true; }
    tindrel::BonusType BonusType() const override { return tindrel::BonusType::StatusEarning; }

    float Multiply() const { return _multiply; }
    void SetMultiply(float value) { _multiply = value; }

private:
    // Needs no initialiser, since the constructor takes the value and there is no default
    // constructor.
    float _multiply;
};

}  // namespace tindrel
