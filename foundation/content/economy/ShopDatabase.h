#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/content/economy/ShopItem.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The unit shop table, read from its JSON.
class ShopDatabase {
public:
    static constexpr std::string_view TableName = "shop_config";
    static std::shared_ptr<ShopDatabase> ReadJson(std::string_view text);

    // The shop row for the highest unit reached.
    const ShopItem& GetItems(const std::string& name) const;
    // The unit that row offers for a fast buy.
    const std::string& GetFastBuyItemName(const std::string& name) const;

    const std::vector<ShopItem>& ShopItems() const { return _shopItems; }

    static constexpr auto JsonFields() { return json::Fields(json::Field("_shopItems", &ShopDatabase::_shopItems)); }

private:
    std::vector<ShopItem> _shopItems;
};

}  // namespace tindrel
