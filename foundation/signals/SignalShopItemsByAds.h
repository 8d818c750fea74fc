#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tindrel {

// The unit models offered for a rewarded video: fired by ShopService; heard by the unit shop.
struct SignalShopItemsByAds {
    std::vector<std::string> List;

    SignalShopItemsByAds() = default;
    explicit SignalShopItemsByAds(std::vector<std::string> list) : List(std::move(list)) {}
};

}  // namespace tindrel
