#pragma once

#include <cstdint>

namespace tindrel {

// The reward of a location level-up's chest: fired by ValtorApiManager; heard by the location map.
struct SignalChestOpened {
    int32_t Reward = 0;

    SignalChestOpened() = default;
    explicit SignalChestOpened(int32_t reward) : Reward(reward) {}
};

}  // namespace tindrel
