#pragma once

#include <cstdint>

namespace tindrel {

// Which install list a system belongs to.
enum class ExecutionType : int32_t {
    Client = 1,
    Server = 2,
    Game = 4,
};

}  // namespace tindrel
