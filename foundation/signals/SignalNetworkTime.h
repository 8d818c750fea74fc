#pragma once

#include <cstdint>

namespace tindrel {

// The backend's answer to a time request, in milliseconds; 0 when the request failed.
struct SignalNetworkTime {
    int64_t Time = 0;

    SignalNetworkTime() = default;
    explicit SignalNetworkTime(int64_t time) : Time(time) {}
};

}  // namespace tindrel
