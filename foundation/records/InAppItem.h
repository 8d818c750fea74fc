#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/PlatformSocial.h"
#include "platform/json/Fields.h"

namespace tindrel {

// A store pack of hard currency.
struct InAppItem {
    std::string ProductId;
    PlatformSocial Platform = PlatformSocial::None;
    std::string Icon;
    // The hard currency the pack grants.
    int32_t Reward = 0;
    // The screens show the store's own price; this one is the catalogue's note of it.
    float Price = 0.0f;
    // Percent shown on the pack.
    int32_t Discount = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("ProductId", &InAppItem::ProductId), json::Field("Platform", &InAppItem::Platform),
                            json::Field("Icon", &InAppItem::Icon), json::Field("Reward", &InAppItem::Reward),
                            json::Field("Price", &InAppItem::Price), json::Field("Discount", &InAppItem::Discount));
    }

    bool operator==(const InAppItem&) const = default;
};

}  // namespace tindrel
