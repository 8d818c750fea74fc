#pragma once

#include <string>

#include "foundation/settings/ContentType.h"
#include "foundation/settings/SocialNetworkType.h"

namespace tindrel {

// The share-page address of each social network and the fixed content of each content type.
class ISocialNetworkShareSettings {
public:
    virtual ~ISocialNetworkShareSettings() = default;

    // The first entry of the network; throws "There is no url for {0}" without one.
    virtual const std::string& GetBaseUrl(SocialNetworkType type) const = 0;
    // The first entry of the content type; throws "There is no url for {0}" without one.
    virtual const std::string& GetContent(ContentType type) const = 0;
};

// The names the errors and logs give the enumerations.
const char* SocialNetworkTypeName(SocialNetworkType type);
const char* ContentTypeName(ContentType type);

}  // namespace tindrel
