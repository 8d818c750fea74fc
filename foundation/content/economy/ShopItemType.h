#pragma once

#include <cstdint>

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

}  // namespace tindrel
