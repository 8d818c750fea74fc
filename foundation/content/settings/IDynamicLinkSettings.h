#pragma once

#include <string>

#include "foundation/settings/EDynamicLinkDataType.h"
#include "foundation/settings/SocialMetaTagParametersVo.h"

namespace tindrel {

// The domain and texts of the links the player shares.
class IDynamicLinkSettings {
public:
    virtual ~IDynamicLinkSettings() = default;

    virtual const std::string& DynamicLinkDomain() const = 0;
    virtual const std::string& IOsParametersBundleId() const = 0;
    virtual const std::string& AndroidParametersPackageName() const = 0;
    // The first row of the kind, or nothing.
    virtual const SocialMetaTagParametersVo* GetSocialMetaTagParameters(EDynamicLinkDataType type) const = 0;
};

}  // namespace tindrel
