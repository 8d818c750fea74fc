#pragma once

#include <cstdint>

namespace tindrel {

// The centred location was tapped: fired by the location map; counted by GameEventsCollector.
struct SignalLocationClick {
    int32_t LocationLevel = 0;

    SignalLocationClick() = default;
    explicit SignalLocationClick(int32_t locationLevel) : LocationLevel(locationLevel) {}
};

}  // namespace tindrel
