/*
 * Plain settings data: a cooldown range, separate level amounts for the free and paid upgrade, and
 * a price.
 */
#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// The free unit upgrade bonus: its cooldown range and how many levels it adds.
struct UnitFreeUpgradeBonusVo {
    // The maximum is declared before the minimum, so a braced initialiser takes it first: {600,
    // 300} means a range from 300 to 600. Nothing here compares the two.
    int32_t MaximalCooldownAmount = 0;
    int32_t MinimalCooldownAmount = 0;
    int32_t FreeLevelUpgradeAmount = 0;
    int32_t PaidLevelUpgradeAmount = 0;
    int32_t Price = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("MaximalCooldownAmount", &UnitFreeUpgradeBonusVo::MaximalCooldownAmount),
                            json::Field("MinimalCooldownAmount", &UnitFreeUpgradeBonusVo::MinimalCooldownAmount),
                            json::Field("FreeLevelUpgradeAmount", &UnitFreeUpgradeBonusVo::FreeLevelUpgradeAmount),
                            json::Field("PaidLevelUpgradeAmount", &UnitFreeUpgradeBonusVo::PaidLevelUpgradeAmount),
                            json::Field("Price", &UnitFreeUpgradeBonusVo::Price));
    }
};

}  // namespace tindrel
