/*
 * Bundles the preview texts of a shared link with the kind of data the link carries, and maps them
 * to JSON.
 */
#pragma once

#include <string>

#include "foundation/settings/EDynamicLinkDataType.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The title, text and image a shared link shows.
struct SocialMetaTagParametersVo {
    // Starts as value 0, which is ReferralId, so an unfilled object can't be told from a real
    // referral link by this field alone.
    tindrel::EDynamicLinkDataType Type{};
    std::string Title;
    std::string Description;
    std::string ImageUrl;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Type", &SocialMetaTagParametersVo::Type),
                            json::Field("Title", &SocialMetaTagParametersVo::Title),
                            json::Field("Description", &SocialMetaTagParametersVo::Description),
                            json::Field("ImageUrl", &SocialMetaTagParametersVo::ImageUrl));
    }
};

}  // namespace tindrel
