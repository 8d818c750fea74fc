#pragma once

#include <cstdint>

namespace tindrel {

// Use that hangar as a tap would: fired by BoxsService to open boxes; heard by the board.
struct SignalHangarUse {
    int32_t Index = 0;

    SignalHangarUse() = default;
    explicit SignalHangarUse(int32_t index) : Index(index) {}
};

}  // namespace tindrel
