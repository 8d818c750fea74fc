#pragma once

#include <cstdint>

#include "foundation/offers/EShopCategory.h"
#include "platform/json/Fields.h"

namespace tindrel {

// An in-app shop category and its place among the categories.
struct ShopCategoryVo {
    EShopCategory CategoryType{};
    int32_t Order = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("CategoryType", &ShopCategoryVo::CategoryType),
                            json::Field("Order", &ShopCategoryVo::Order));
    }
};

}  // namespace tindrel
