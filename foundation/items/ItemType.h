#pragma once

#include <cstdint>

namespace tindrel {

enum class ItemType : int32_t {
    None = 0,
    Unit = 1,
    Box = 2,
};

}  // namespace tindrel
