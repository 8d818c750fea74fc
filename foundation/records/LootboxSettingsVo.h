#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/ELootboxRarity.h"
#include "foundation/records/LootboxRewardVo.h"
#include "platform/json/Fields.h"

namespace tindrel {

// A lootbox kind. Price is in hard currency; Cooldown is non-zero only for the
// free lootbox; MaxAvailable is the stock after a refresh.
struct LootboxSettingsVo {
    int32_t Id = 0;
    std::string Name;
    tindrel::ELootboxRarity Rarity{};
    int64_t Price = 0;
    int64_t Cooldown = 0;
    int32_t MaxAvailable = 0;
    tindrel::LootboxRewardVo Rewards;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Id", &LootboxSettingsVo::Id),
                            json::Field("Name", &LootboxSettingsVo::Name),
                            json::Field("Rarity", &LootboxSettingsVo::Rarity),
                            json::Field("Price", &LootboxSettingsVo::Price),
                            json::Field("Cooldown", &LootboxSettingsVo::Cooldown),
                            json::Field("MaxAvailable", &LootboxSettingsVo::MaxAvailable),
                            json::Field("Rewards", &LootboxSettingsVo::Rewards));
    }
};

}  // namespace tindrel
