#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tindrel {

struct SignalShopItemsByAds {
    std::vector<std::string> List;

    SignalShopItemsByAds() = default;
    explicit SignalShopItemsByAds(std::vector<std::string> list) : List(std::move(list)) {}
};

}  // namespace tindrel
