#pragma once

#include <string>

#include "foundation/signals/ContentType.h"
#include "foundation/signals/SocialNetworkType.h"

namespace tindrel {

// The share service: a screen's share request in, a share page or the share sheet out.
class AShareInSocialNetworkManager {
public:
    virtual ~AShareInSocialNetworkManager() = default;

    virtual void OnShareInSocailnetwork(SocialNetworkType /*socialNetworkType*/, ContentType /*contentType*/) {}
    virtual void OnContentReady(SocialNetworkType /*socialNetworkType*/, const std::string& /*content*/) {}
};

}  // namespace tindrel
