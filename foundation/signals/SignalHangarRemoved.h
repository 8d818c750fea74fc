#pragma once

#include <cstdint>

namespace tindrel {

struct SignalHangarRemoved {
    int32_t Index = 0;

    SignalHangarRemoved() = default;
    explicit SignalHangarRemoved(int32_t index) : Index(index) {}
};

}  // namespace tindrel
