#pragma once

#include <cstdint>

namespace tindrel {

// The phase of a board drag that SignalHangarDragState reports.
enum class DragState : int32_t {
    Begin = 0,
    Drag = 1,
    End = 2,
};

}  // namespace tindrel
