#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// The reward range of the chest of one location level.
struct ChestVo {
    int32_t Level = 0;
    int32_t RewardLowerBound = 0;
    int32_t RewardUpperBound = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Level", &ChestVo::Level),
                            json::Field("RewardLowerBound", &ChestVo::RewardLowerBound),
                            json::Field("RewardUpperBound", &ChestVo::RewardUpperBound));
    }
};

}  // namespace tindrel
