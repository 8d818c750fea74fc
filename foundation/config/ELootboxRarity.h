/*
 * Numbers lootbox rarities in rising order, one level beyond ECardRarity.
 */
#pragma once

#include <cstdint>

namespace tindrel {

enum class ELootboxRarity : int32_t {
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legendary = 3,
};

}  // namespace tindrel
