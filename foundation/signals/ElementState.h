#pragma once

#include <cstdint>

namespace tindrel {

// A tutorial or hint element is highlighted, or back to normal.
enum class ElementState : int32_t {
    Highlight = 0,
    Reset = 1,
};

}  // namespace tindrel
