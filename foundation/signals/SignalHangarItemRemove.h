#pragma once

#include <cstdint>

namespace tindrel {

// A hangar was emptied: fired by HangarsManager before SignalHangarItemRemoved; heard by the board view.
struct SignalHangarItemRemove {
    int32_t HangarIndex = 0;

    SignalHangarItemRemove() = default;
    explicit SignalHangarItemRemove(int32_t hangarIndex) : HangarIndex(hangarIndex) {}
};

}  // namespace tindrel
