#pragma once

#include <cstdint>

namespace tindrel {

struct SignalChestOpened {
    int32_t Reward = 0;

    SignalChestOpened() = default;
    explicit SignalChestOpened(int32_t reward) : Reward(reward) {}
};

}  // namespace tindrel
