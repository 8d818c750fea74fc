/*
 * Links two offers by their keys and maps the link to JSON.
 */
#pragma once

#include <string>

#include "foundation/offers/EDependentOfferType.h"
#include "platform/json/Fields.h"

namespace tindrel {

// An offer that is only offered after another (DependsOn).
struct DependentOffersVo {
    // The offer held back until the one named in DependsOn has had its turn.
    std::string OfferKey;
    std::string DependsOn;
    // Value-initialized to 0, which is HangarSlot, so an unset type looks the same as a chosen
    // one.
    tindrel::EDependentOfferType DependentOfferType{};

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("OfferKey", &DependentOffersVo::OfferKey),
                            json::Field("DependsOn", &DependentOffersVo::DependsOn),
                            json::Field("DependentOfferType", &DependentOffersVo::DependentOfferType));
    }
};

}  // namespace tindrel
