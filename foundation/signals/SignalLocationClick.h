#pragma once

#include <cstdint>

namespace tindrel {

struct SignalLocationClick {
    int32_t LocationLevel = 0;

    SignalLocationClick() = default;
    explicit SignalLocationClick(int32_t locationLevel) : LocationLevel(locationLevel) {}
};

}  // namespace tindrel
