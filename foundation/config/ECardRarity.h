/*
 * Numbers card rarities in rising order, matching ELootboxRarity as far as Epic.
 */
#pragma once

#include <cstdint>

namespace tindrel {

enum class ECardRarity : int32_t {
    Common = 0,
    Rare = 1,
    Epic = 2,
};

}  // namespace tindrel
