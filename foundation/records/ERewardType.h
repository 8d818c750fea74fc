/*
 * Numbers the wheel's rewards and gives their range. The numbers differ from ELootboxRewardType
 * and EItemType: 2 is Card here but Hard in both of those, so convert by name, not by cast.
 */
#pragma once

#include <cstdint>

#include "platform/json/EnumRange.h"

namespace tindrel {

// What a fortune-wheel reward pays.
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

template <>
struct json::EnumRange<ERewardType> {
    static constexpr ERewardType First = ERewardType::Science;
    static constexpr ERewardType Last = ERewardType::UnitsDrop;
};

}  // namespace tindrel
