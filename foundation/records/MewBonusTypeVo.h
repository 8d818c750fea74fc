/*
 * Describes one candidate reward: its type, icon, chance and the skill behind it. A single SkillId
 * serves both the free and the paid variant, which differ only in level.
 */
#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/ERewardType.h"
#include "platform/json/Fields.h"

namespace tindrel {

// One reward the flying bonus can carry.
struct MewBonusTypeVo {
    std::string Key;
    // Starts as Science, because ERewardType has no None and its 0 is Science.
    tindrel::ERewardType Type{};
    int32_t SkillId = 0;
    int32_t FreeSkillLevel = 0;
    int32_t PaidSkillLevel = 0;
    // Stored as given; nothing here makes the chances of several rewards add up to a fixed total.
    float Chance = 0.0f;
    std::string Icon;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Key", &MewBonusTypeVo::Key),
                            json::Field("Type", &MewBonusTypeVo::Type),
                            json::Field("SkillId", &MewBonusTypeVo::SkillId),
                            json::Field("FreeSkillLevel", &MewBonusTypeVo::FreeSkillLevel),
                            json::Field("PaidSkillLevel", &MewBonusTypeVo::PaidSkillLevel),
                            json::Field("Chance", &MewBonusTypeVo::Chance),
                            json::Field("Icon", &MewBonusTypeVo::Icon));
    }
};

}  // namespace tindrel
