#pragma once

#include <cstdint>

#include "platform/json/EnumRange.h"

namespace tindrel {

// How a box came to the board.
enum class BoxType : int32_t {
    Simple = 0,  // a free drop
    Store = 1,   // bought in the unit shop
    Gold = 2,
};

template <>
struct json::EnumRange<BoxType> {
    static constexpr BoxType First = BoxType::Simple;
    static constexpr BoxType Last = BoxType::Gold;
};

}  // namespace tindrel
