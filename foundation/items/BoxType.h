#pragma once

#include <cstdint>

namespace tindrel {

enum class BoxType : int32_t {
    Simple = 0,  // a free drop
    Store = 1,   // bought in the unit shop
    Gold = 2,
};

}  // namespace tindrel
