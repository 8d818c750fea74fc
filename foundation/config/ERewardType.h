/*
 * Numbers the reward kinds from Science at 0, so values do not convert by cast to EItemType, where
 * 0 is None.
 */
#pragma once

#include <cstdint>

namespace tindrel {

enum class ERewardType : int32_t {
    Science = 0,
    Hard_Currency = 1,
    Card = 2,
    Jackpot = 3,
    Lootbox = 4,
    SpeedBoost = 5,
    IncomeBoost = 6,
    TimeWarp = 7,
    UnitsDrop = 8,
};

}  // namespace tindrel
