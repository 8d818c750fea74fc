#pragma once

#include <cstdint>

namespace tindrel {

// Which part of a parameter a skill's delta goes to.
enum class EOperationType : int32_t {
    Add = 0,
    Multiply = 1,
};

}  // namespace tindrel
