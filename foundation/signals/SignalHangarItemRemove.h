#pragma once

#include <cstdint>

namespace tindrel {

struct SignalHangarItemRemove {
    int32_t HangarIndex = 0;

    SignalHangarItemRemove() = default;
    explicit SignalHangarItemRemove(int32_t hangarIndex) : HangarIndex(hangarIndex) {}
};

}  // namespace tindrel
