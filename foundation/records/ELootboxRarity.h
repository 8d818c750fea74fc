/*
 * Numbers the four lootbox rarities. The first three match ECardRarity, but Legendary, 3, has no
 * card counterpart.
 */
#pragma once

#include <cstdint>

#include "platform/json/EnumRange.h"

namespace tindrel {

// The rarity of a lootbox.
enum class ELootboxRarity : int32_t {
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legendary = 3,
};

template <>
struct json::EnumRange<ELootboxRarity> {
    static constexpr ELootboxRarity First = ELootboxRarity::Common;
    // Must follow the highest value if one is added.
    static constexpr ELootboxRarity Last = ELootboxRarity::Legendary;
};

}  // namespace tindrel
