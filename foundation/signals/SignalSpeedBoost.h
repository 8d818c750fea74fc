#pragma once

#include <cstdint>

namespace tindrel {

// A speed boost of that many seconds was cast: fired by the skill casting; counted by GameEventsCollector.
struct SignalSpeedBoost {
    int64_t Seconds = 0;

    SignalSpeedBoost() = default;
    explicit SignalSpeedBoost(int64_t seconds) : Seconds(seconds) {}
};

}  // namespace tindrel
