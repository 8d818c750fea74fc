#pragma once

#include <cstdint>

namespace tindrel {

enum class DragState : int32_t {
    Begin = 0,
    Drag = 1,
    End = 2,
};

}  // namespace tindrel
