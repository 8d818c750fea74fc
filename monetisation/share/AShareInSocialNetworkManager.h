#pragma once

#include <string>

#include "foundation/settings/ContentType.h"
#include "foundation/settings/SocialNetworkType.h"

namespace tindrel {

// The share service: a screen's share request in, a share page or the share sheet out.
class AShareInSocialNetworkManager {
public:
    virtual ~AShareInSocialNetworkManager() = default;

    virtual void OnShareInSocailnetwork(SocialNetworkType /*socialNetworkType*/, ContentType /*contentType*/) {}
    virtual void OnContentReady(SocialNetworkType /*socialNetworkType*/, const std::string& /*content*/) {}
};

}  // namespace tindrel
