#pragma once

#include <cstdint>

#include "platform/json/EnumRange.h"

namespace tindrel {

// Minimal: completed by the shop screens work.
// Categories of the in-app shop.
enum class EShopCategory : int32_t {
    None = 0,
    Valtor = 1,
    Membership = 2,
    SpecialOffers = 3,
    WinterOffers = 4,
    BeginnerOffers = 5,
    SummerOffers = 6,
    SpringOffers = 7,
    AutumnOffers = 8,
    LootBoxes = 9,
    Science = 10,
};

template <>
struct json::EnumRange<EShopCategory> {
    static constexpr EShopCategory First = EShopCategory::None;
    static constexpr EShopCategory Last = EShopCategory::Science;
};

}  // namespace tindrel
