#pragma once

#include <cstdint>

#include "platform/json/EnumRange.h"

namespace tindrel {

// What the unit shop offers for one unit.
enum class ShopItemType : int32_t {
    None = 0,
    ByCoin = 1,
    ByValtor = 2,
    ByAds = 3,
    Locked = 4,
    Closed = 5,
    FastBuy = 6,
};

template <>
struct json::EnumRange<ShopItemType> {
    static constexpr ShopItemType First = ShopItemType::None;
    static constexpr ShopItemType Last = ShopItemType::FastBuy;
};

}  // namespace tindrel
