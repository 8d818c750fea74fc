/*
 * Gathers the settings of four separate bonuses into one record, so they can be passed around
 * together. Each part is a type of its own, and the table here names only the four top-level keys.
 */
#pragma once

#include "foundation/records/MewBonusVo.h"
#include "foundation/records/ShopFreeBonusVo.h"
#include "foundation/records/SpeedBonusVo.h"
#include "foundation/records/UnitFreeUpgradeBonusVo.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The settings of the gameplay bonuses: flying bonus, speed, free upgrade and free shop unit.
struct GameplayBonusesVo {
    // All four parts are held by value, so a reader needs no null check, but an unset bonus looks
    // like one with default settings.
    tindrel::MewBonusVo MewBonus;
    tindrel::SpeedBonusVo SpeedBonus;
    tindrel::UnitFreeUpgradeBonusVo UnitFreeUpgradeBonus;
    tindrel::ShopFreeBonusVo ShopFreeBonus;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("MewBonus", &GameplayBonusesVo::MewBonus),
                            json::Field("SpeedBonus", &GameplayBonusesVo::SpeedBonus),
                            json::Field("UnitFreeUpgradeBonus", &GameplayBonusesVo::UnitFreeUpgradeBonus),
                            json::Field("ShopFreeBonus", &GameplayBonusesVo::ShopFreeBonus));
    }
};

}  // namespace tindrel
