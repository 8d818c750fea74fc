#pragma once

#include <cstdint>

namespace tindrel {

struct SignalSpeedBoost {
    int64_t Seconds = 0;

    SignalSpeedBoost() = default;
    explicit SignalSpeedBoost(int64_t seconds) : Seconds(seconds) {}
};

}  // namespace tindrel
