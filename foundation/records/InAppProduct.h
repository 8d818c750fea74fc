#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/PlatformSocial.h"
#include "platform/json/Fields.h"

namespace tindrel {

// One store product and the resolver that credits it.
struct InAppProduct {
    std::string ProductId;
    // 0 consumable, 1 non-consumable, 2 subscription: handed to the store as it stands.
    int32_t Type = 0;
    PlatformSocial Platform = PlatformSocial::None;
    // "Consumable", "NonConsumable" or "Subscription".
    std::string Resolver;
    // The game's key of the product: an offer key or a membership key.
    std::string ProductKey;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("ProductId", &InAppProduct::ProductId), json::Field("Type", &InAppProduct::Type),
                            json::Field("Platform", &InAppProduct::Platform),
                            json::Field("Resolver", &InAppProduct::Resolver),
                            json::Field("ProductKey", &InAppProduct::ProductKey));
    }

    bool operator==(const InAppProduct&) const = default;
};

}  // namespace tindrel
