/*
 * Carries one moment of a hangar drag as a plain value, with or without a target hangar.
 */
#pragma once

#include <cstdint>

#include "foundation/records/Vector2.h"
#include "foundation/signals/DragState.h"

namespace tindrel {

// DragPosition is the screen position.
struct SignalHangarDrag {
    int32_t FromHangarIndex = 0;
    int32_t ToHangarIndex = 0;
    tindrel::DragState DragState{};
    tindrel::Vector2 DragPosition;

    SignalHangarDrag() = default;
    SignalHangarDrag(int32_t fromHangarIndex, int32_t toHangarIndex, tindrel::DragState dragState,
                     tindrel::Vector2 dragPosition)
        : FromHangarIndex(fromHangarIndex),
          ToHangarIndex(toHangarIndex),
          DragState(dragState),
          DragPosition(dragPosition) {}
    // For a moment with no target: ToHangarIndex keeps its default 0, the same value an explicit
    // target of 0 gives, so the field alone can't tell the two apart.
    SignalHangarDrag(int32_t fromHangarIndex, tindrel::DragState dragState, tindrel::Vector2 dragPosition)
        : FromHangarIndex(fromHangarIndex), DragState(dragState), DragPosition(dragPosition) {}
};

}  // namespace tindrel
