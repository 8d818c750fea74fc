#pragma once

#include <cstdint>

namespace tindrel {

struct SignalHangarUse {
    int32_t Index = 0;

    SignalHangarUse() = default;
    explicit SignalHangarUse(int32_t index) : Index(index) {}
};

}  // namespace tindrel
