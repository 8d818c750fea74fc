#pragma once

#include <string>
#include <vector>

#include "foundation/content/economy/ShopItemType.h"
#include "platform/json/Fields.h"

namespace tindrel {

struct ItemStatus {
    std::string Name;  // the unit's name
    ShopItemType Type = ShopItemType::None;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Name", &ItemStatus::Name), json::Field("Type", &ItemStatus::Type));
    }
};

// The shop's offer for every unit while the unit called Name is the highest reached.
struct ShopItem {
    std::string Name;
    std::vector<ItemStatus> ItemStatuses;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Name", &ShopItem::Name), json::Field("ItemStatuses", &ShopItem::ItemStatuses));
    }
};

}  // namespace tindrel
