/*
 * Holds an offer's shop placement and maps it to JSON.
 */
#pragma once

#include <cstdint>

#include "foundation/offers/EShopCategory.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Where an offer stands in the in-app shop.
struct ShopSettingsVo {
    bool IsShopItem = false;
    // Starts as None, the enumerator with value 0. The category and IsShopItem are separate
    // settings, so choosing a category does not set the flag.
    tindrel::EShopCategory ShopCategory{};
    int32_t Order = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("IsShopItem", &ShopSettingsVo::IsShopItem),
                            json::Field("ShopCategory", &ShopSettingsVo::ShopCategory),
                            json::Field("Order", &ShopSettingsVo::Order));
    }
};

}  // namespace tindrel
