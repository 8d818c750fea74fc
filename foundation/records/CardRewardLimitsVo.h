#pragma once

#include <cstdint>
#include <utility>

namespace tindrel {

// The lowest and highest card count a lootbox reward gives.
struct CardRewardLimitsVo {
    int32_t LowerLimit = 0;
    int32_t UpperLimit = 0;

    CardRewardLimitsVo(int32_t lowerLimit, int32_t upperLimit)
        : LowerLimit(lowerLimit), UpperLimit(upperLimit) {}
};

}  // namespace tindrel
