#pragma once

#include <cstdint>

#include "foundation/signals/DragState.h"

namespace tindrel {

struct SignalHangarDragState {
    tindrel::DragState State{};
    int32_t fromHangarIndex = 0;

    SignalHangarDragState() = default;
    SignalHangarDragState(tindrel::DragState state, int32_t fromHangarIndex)
        : State(state), fromHangarIndex(fromHangarIndex) {}
};

}  // namespace tindrel
