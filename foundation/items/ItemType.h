#pragma once

#include <cstdint>

#include "platform/json/EnumRange.h"

namespace tindrel {

// What a board item is: a unit or a box.
enum class ItemType : int32_t {
    None = 0,
    Unit = 1,
    Box = 2,
};

template <>
struct json::EnumRange<ItemType> {
    static constexpr ItemType First = ItemType::None;
    static constexpr ItemType Last = ItemType::Box;
};

}  // namespace tindrel
