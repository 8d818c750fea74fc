/*
 * Numbers the three card rarities and gives their first and last value through EnumRange.
 */
#pragma once

#include <cstdint>

#include "platform/json/EnumRange.h"

namespace tindrel {

// The rarity of a card.
enum class ECardRarity : int32_t {
    Common = 0,
    Rare = 1,
    Epic = 2,
};

template <>
struct json::EnumRange<ECardRarity> {
    static constexpr ECardRarity First = ECardRarity::Common;
    // Must follow the highest value if a rarity is added.
    static constexpr ECardRarity Last = ECardRarity::Epic;
};

}  // namespace tindrel
