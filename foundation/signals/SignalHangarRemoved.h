#pragma once

#include <cstdint>

namespace tindrel {

// The last hangar slot was removed: fired by HangarsManager; heard by the board view.
struct SignalHangarRemoved {
    int32_t Index = 0;

    SignalHangarRemoved() = default;
    explicit SignalHangarRemoved(int32_t index) : Index(index) {}
};

}  // namespace tindrel
