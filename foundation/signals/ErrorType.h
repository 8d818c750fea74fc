#pragma once

#include <cstdint>

namespace tindrel {

// How the notice window presents a notice.
enum class ErrorType : int32_t {
    None = 0,
    Notification = 1,
    Error = 2,
    Update = 3,
};

}  // namespace tindrel
