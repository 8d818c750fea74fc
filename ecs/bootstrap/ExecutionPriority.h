#pragma once

#include <cstdint>

namespace tindrel {

// Install lists of one type are bound in this order.
enum class ExecutionPriority : int32_t {
    Urgent = 0,
    High = 1,
    Normal = 2,
    Low = 3,
    None = 4,
};

}  // namespace tindrel
