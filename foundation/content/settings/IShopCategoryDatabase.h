/*
 * Lets callers read the shop's category list or replace it whole, without knowing the table class
 * that stores it.
 */
#pragma once

#include <vector>

#include "foundation/content/settings/ShopCategoryVo.h"

namespace tindrel {

// The in-app shop's categories.
class IShopCategoryDatabase {
public:
    virtual ~IShopCategoryDatabase() = default;

    virtual const std::vector<ShopCategoryVo>& Categories() const = 0;
    virtual void SetCategories(std::vector<ShopCategoryVo> categories) = 0;
};

}  // namespace tindrel
