#pragma once

#include <cstdint>

namespace tindrel {

struct SignalGetUnit {
    int32_t Level = 0;

    SignalGetUnit() = default;
    explicit SignalGetUnit(int32_t level) : Level(level) {}
};

}  // namespace tindrel
