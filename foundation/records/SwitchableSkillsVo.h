/*
 * Plain data that pairs a switchable skill type with the skill id and level it uses, plus an
 * interval and an availability flag.
 */
#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/ESwitchableSkillType.h"
#include "platform/json/Fields.h"

namespace tindrel {

// A skill the player can switch on: its type, skill, level and repeat interval.
struct SwitchableSkillsVo {
    int32_t Interval = 0;
    tindrel::ESwitchableSkillType Type{};
    int32_t SkillId = 0;
    int32_t SkillLevel = 0;
    std::string Key;
    // Starts with a lower-case letter in both the member and its JSON name, unlike its neighbours;
    // the string has to keep matching the data. It is false until set.
    bool isAvailable = false;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Interval", &SwitchableSkillsVo::Interval),
                            json::Field("Type", &SwitchableSkillsVo::Type),
                            json::Field("SkillId", &SwitchableSkillsVo::SkillId),
                            json::Field("SkillLevel", &SwitchableSkillsVo::SkillLevel),
                            json::Field("Key", &SwitchableSkillsVo::Key),
                            json::Field("isAvailable", &SwitchableSkillsVo::isAvailable));
    }
};

}  // namespace tindrel
