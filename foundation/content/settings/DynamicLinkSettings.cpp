#include "foundation/content/settings/DynamicLinkSettings.h"

#include "foundation/content/ContentErrors.h"

namespace tindrel {

const SocialMetaTagParametersVo* DynamicLinkSettings::GetSocialMetaTagParameters(EDynamicLinkDataType type) const {
    return FindFirst(_socialMetaTagParametersModels, [&](const SocialMetaTagParametersVo& r) { return r.Type == type; });
}

}  // namespace tindrel
