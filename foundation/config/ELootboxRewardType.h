/*
 * Numbers what a lootbox can give, with the same values as EItemType from None to Jackpot.
 */
#pragma once

#include <cstdint>

namespace tindrel {

enum class ELootboxRewardType : int32_t {
    None = 0,
    Science = 1,
    Hard = 2,
    Card = 3,
    Jackpot = 4,
};

}  // namespace tindrel
