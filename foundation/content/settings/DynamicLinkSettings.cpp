/*
 * Picks the link texts for a data type and builds the settings from JSON through ReadTable.
 */
#include "foundation/content/settings/DynamicLinkSettings.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/ReadTable.h"

namespace tindrel {

// A miss gives null, not an exception, so callers must test the pointer.
const SocialMetaTagParametersVo* DynamicLinkSettings::GetSocialMetaTagParameters(EDynamicLinkDataType type) const {
    return FindFirst(_socialMetaTagParametersModels, [&](const SocialMetaTagParametersVo& r) { return r.Type == type; });
}

std::shared_ptr<DynamicLinkSettings> DynamicLinkSettings::ReadJson(std::string_view text) {
    return ReadTable<DynamicLinkSettings>(text);
}

}  // namespace tindrel
