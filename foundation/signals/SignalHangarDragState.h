#pragma once

#include <cstdint>

#include "foundation/signals/DragState.h"

namespace tindrel {

// A board drag began or ended: fired by the draggable hangars; heard by the HUD's trash bin and the board.
struct SignalHangarDragState {
    tindrel::DragState State{};
    int32_t fromHangarIndex = 0;

    SignalHangarDragState() = default;
    SignalHangarDragState(tindrel::DragState state, int32_t fromHangarIndex)
        : State(state), fromHangarIndex(fromHangarIndex) {}
};

}  // namespace tindrel
