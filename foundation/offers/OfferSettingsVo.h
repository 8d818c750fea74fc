/*
 * Gathers the full configuration of one offer and maps it to JSON. The display rules, shop
 * placement, sidebar flags and show/hide cycle are nested structs with JSON mappings of their own,
 * so a change to one of those groups belongs in its own file. A default-constructed value is a
 * constant, independent offer with no items, shown in neither shop nor sidebar.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/offers/EOfferType.h"
#include "foundation/offers/OfferConditionsVo.h"
#include "foundation/offers/OfferCooldownsVo.h"
#include "foundation/offers/OfferItemVo.h"
#include "foundation/offers/ShopSettingsVo.h"
#include "foundation/offers/SidebarSettingsVo.h"
#include "platform/json/Fields.h"

namespace tindrel {

// A configured offer: its items, when it appears, and where it is shown.
struct OfferSettingsVo {
    std::string Key;
    std::string Icon;
    std::string NameKey;
    std::vector<tindrel::OfferItemVo> Items;
    int64_t Duration = 0;
    std::string DescriptionKey;
    std::string MissOutDescriptionKey;
    // Single precision: 4.99 is held as about 4.98999977, so comparing it with the double 4.99
    // gives false.
    float Price = 0.0f;
    int32_t Discount = 0;
    // Value-initialized to Constant, the enumerator with value 0.
    tindrel::EOfferType Type{};
    tindrel::OfferConditionsVo Conditions;
    tindrel::ShopSettingsVo ShopSettings;
    tindrel::SidebarSettingsVo SidebarSettings;
    bool IsDependent = false;
    tindrel::OfferCooldownsVo Cooldowns;

    // The quoted names are the JSON keys. Renaming a member leaves the stored format alone, but
    // changing a string here breaks the match with existing documents.
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Key", &OfferSettingsVo::Key),
                            json::Field("Icon", &OfferSettingsVo::Icon),
                            json::Field("NameKey", &OfferSettingsVo::NameKey),
                            json::Field("Items", &OfferSettingsVo::Items),
                            json::Field("Duration", &OfferSettingsVo::Duration),
                            json::Field("DescriptionKey", &OfferSettingsVo::DescriptionKey),
                            json::Field("MissOutDescriptionKey", &OfferSettingsVo::MissOutDescriptionKey),
                            json::Field("Price", &OfferSettingsVo::Price),
                            json::Field("Discount", &OfferSettingsVo::Discount),
                            json::Field("Type", &OfferSettingsVo::Type),
                            json::Field("Conditions", &OfferSettingsVo::Conditions),
                            json::Field("ShopSettings", &OfferSettingsVo::ShopSettings),
                            json::Field("SidebarSettings", &OfferSettingsVo::SidebarSettings),
                            json::Field("IsDependent", &OfferSettingsVo::IsDependent),
                            json::Field("Cooldowns", &OfferSettingsVo::Cooldowns));
    }
};

}  // namespace tindrel
