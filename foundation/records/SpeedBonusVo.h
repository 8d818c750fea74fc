/*
 * Plain settings data in which one skill id is shared by three separate levels, so the free, paid
 * and tutorial variants differ in level and not in skill.
 */
#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// The speed bonus's skill and its levels when free, paid or in the tutorial.
struct SpeedBonusVo {
    int32_t SpeedBonusSkillId = 0;
    // The three levels are independent numbers; nothing here orders them or derives one from
    // another.
    int32_t SpeedBonusFreeSkillLevel = 0;
    int32_t SpeedBonusPaidSkillLevel = 0;
    int32_t SpeedBonusTutorialSkillLevel = 0;
    int32_t SpeedBonusFreeCooldown = 0;
    // All six members are int32_t, so a braced initialiser depends on their declared order, with
    // Price last.
    int32_t Price = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("SpeedBonusSkillId", &SpeedBonusVo::SpeedBonusSkillId),
                            json::Field("SpeedBonusFreeSkillLevel", &SpeedBonusVo::SpeedBonusFreeSkillLevel),
                            json::Field("SpeedBonusPaidSkillLevel", &SpeedBonusVo::SpeedBonusPaidSkillLevel),
                            json::Field("SpeedBonusTutorialSkillLevel", &SpeedBonusVo::SpeedBonusTutorialSkillLevel),
                            json::Field("SpeedBonusFreeCooldown", &SpeedBonusVo::SpeedBonusFreeCooldown),
                            json::Field("Price", &SpeedBonusVo::Price));
    }
};

}  // namespace tindrel
