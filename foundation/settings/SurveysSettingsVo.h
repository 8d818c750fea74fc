#pragma once

#include <string>

#include "platform/json/Fields.h"

namespace tindrel {

// Identifiers and keys of the two survey offer walls. They are secrets: empty
// by default, supplied by the settings asset at run time, never logged.
struct SurveysSettingsVo {
    std::string OfferToroAppId;
    std::string OfferToroSecretKey;
    std::string TheoremReachApiKey;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("OfferToroAppId", &SurveysSettingsVo::OfferToroAppId),
                            json::Field("OfferToroSecretKey", &SurveysSettingsVo::OfferToroSecretKey),
                            json::Field("TheoremReachApiKey", &SurveysSettingsVo::TheoremReachApiKey));
    }
};

}  // namespace tindrel
