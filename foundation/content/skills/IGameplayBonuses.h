#pragma once

#include "foundation/records/GameplayBonusesVo.h"

namespace tindrel {

// The flying bonus, speed boost, free unit upgrade and free shop item settings.
class IGameplayBonuses {
public:
    virtual ~IGameplayBonuses() = default;

    virtual void SetBonuses(const GameplayBonusesVo& bonuses) = 0;
    virtual const MewBonusVo& MewBonus() const = 0;
    virtual const SpeedBonusVo& SpeedBonus() const = 0;
    virtual const UnitFreeUpgradeBonusVo& UnitFreeUpgradeBonus() const = 0;
    virtual const ShopFreeBonusVo& ShopFreeBonus() const = 0;
};

}  // namespace tindrel
