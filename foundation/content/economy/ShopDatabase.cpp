/*
 * Finds a shop row by unit name, then the fast-buy offer within that row; either step without a
 * match throws a content miss.
 */
#include "foundation/content/economy/ShopDatabase.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/ReadTable.h"

namespace tindrel {

const ShopItem& ShopDatabase::GetItems(const std::string& name) const {
    const ShopItem* row = FindFirst(_shopItems, [&](const ShopItem& r) { return r.Name == name; });
    if (row == nullptr) ThrowContentMiss("[ShopDatabase] Model not found name: " + name);
    return *row;
}

const std::string& ShopDatabase::GetFastBuyItemName(const std::string& name) const {
    // An unknown name throws here, before any status is looked at.
    const ShopItem& row = GetItems(name);
    // Only the first FastBuy status counts: with ByCoin, FastBuy, FastBuy the second entry's name
    // is returned.
    const ItemStatus* status =
        FindFirst(row.ItemStatuses, [](const ItemStatus& s) { return s.Type == ShopItemType::FastBuy; });
    if (status == nullptr) ThrowContentMiss("[ShopDatabase] Model fastbuyitem not found");
    return status->Name;
}

std::shared_ptr<ShopDatabase> ShopDatabase::ReadJson(std::string_view text) {
    return ReadTable<ShopDatabase>(text);
}

}  // namespace tindrel
