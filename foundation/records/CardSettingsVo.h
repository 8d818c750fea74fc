/*
 * Holds a card's fixed configuration and maps it to JSON. The skill is referred to by number only,
 * and the record has no field for a player's current level.
 */
#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/ECardRarity.h"
#include "foundation/records/ECardType.h"
#include "platform/json/Fields.h"

namespace tindrel {

// A card (coach or artifact) as configured.
struct CardSettingsVo {
    int32_t Id = 0;
    std::string Name;
    // Value-initialised to 0, which is Coach, just as Rarity starts as Common. Neither enum has a
    // None, so a default-built card looks like a common coach, not an unset one.
    tindrel::ECardType Type{};
    tindrel::ECardRarity Rarity{};
    int32_t MaxLevel = 0;
    int32_t RequiredMapLevel = 0;
    int32_t SkillId = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Id", &CardSettingsVo::Id),
                            json::Field("Name", &CardSettingsVo::Name),
                            json::Field("Type", &CardSettingsVo::Type),
                            json::Field("Rarity", &CardSettingsVo::Rarity),
                            json::Field("MaxLevel", &CardSettingsVo::MaxLevel),
                            json::Field("RequiredMapLevel", &CardSettingsVo::RequiredMapLevel),
                            json::Field("SkillId", &CardSettingsVo::SkillId));
    }
};

}  // namespace tindrel
