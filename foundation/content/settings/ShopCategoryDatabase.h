/*
 * Keeps the shop's categories in one vector, filled from JSON or replaced through the setter. Rows
 * stay in the order they were given; nothing here sorts them by their Order field.
 */
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/content/settings/IShopCategoryDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The shop category table, read from its JSON.
class ShopCategoryDatabase final : public IShopCategoryDatabase {
public:
    static constexpr std::string_view TableName = "shop_categories_config";
    static std::shared_ptr<ShopCategoryDatabase> ReadJson(std::string_view text);

    const std::vector<ShopCategoryVo>& Categories() const override { return categories; }
    // References to the old rows must not be used after this replaces them.
    void SetCategories(std::vector<ShopCategoryVo> value) override { categories = std::move(value); }

    static constexpr auto JsonFields() { return json::Fields(json::Field("categories", &ShopCategoryDatabase::categories)); }

private:
    std::vector<ShopCategoryVo> categories;
};

}  // namespace tindrel
