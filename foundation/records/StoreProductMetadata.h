#pragma once

#include <optional>
#include <string>

namespace tindrel {

// What the store says of one product. A new record has no texts and price 0.
struct StoreProductMetadata {
    std::optional<std::string> LocalizedPriceString;
    std::optional<std::string> LocalizedTitle;
    std::optional<std::string> LocalizedDescription;
    std::optional<std::string> IsoCurrencyCode;
    double LocalizedPrice = 0.0;
};

}  // namespace tindrel
