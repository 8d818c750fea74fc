/*
 * Holds one float factor behind the ABonusVo interface and reports itself as displayed, under the
 * type Offer2xEarning.
 */
#pragma once

#include "foundation/records/ABonusVo.h"

namespace tindrel {

// The income multiplier of an offer.
class Offer2xIncomeBonusVo final : public ABonusVo {
public:
    // The name fixes no factor: the caller's value is stored as given, so 3.0f makes Multiply()
    // return 3.0f.
    explicit Offer2xIncomeBonusVo(float multiply) : _multiply(multiply) {}

    bool IsDisplayedUI() const override { return true; }
    tindrel::BonusType BonusType() const override { return tindrel::BonusType::Offer2xEarning; }

    float Multiply() const { return _multiply; }
    void SetMultiply(float value) { _multiply = value; }

private:
    float _multiply;
};

}  // namespace tindrel
