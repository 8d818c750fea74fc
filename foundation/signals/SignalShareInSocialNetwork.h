#pragma once

#include "foundation/settings/ContentType.h"
#include "foundation/settings/SocialNetworkType.h"

namespace tindrel {

// A screen's request to share the referral link in a social network: heard by the sharing service.
struct SignalShareInSocialNetwork {
    tindrel::SocialNetworkType SocialNetworkType{};
    tindrel::ContentType ContentType{};

    SignalShareInSocialNetwork() = default;
    SignalShareInSocialNetwork(tindrel::SocialNetworkType socialNetworkType, tindrel::ContentType contentType)
        : SocialNetworkType(socialNetworkType), ContentType(contentType) {}
};

}  // namespace tindrel
