#pragma once

#include <string>
#include <utility>

#include "foundation/settings/SocialNetworkType.h"

namespace tindrel {

// The referral link to share on that network: fired by ReferralSystemManager; heard by the share service.
struct SignalReferralIdLink {
    tindrel::SocialNetworkType SocialNetworkType{};
    std::string Link;

    SignalReferralIdLink() = default;
    SignalReferralIdLink(tindrel::SocialNetworkType socialNetworkType, std::string link)
        : SocialNetworkType(socialNetworkType), Link(std::move(link)) {}
};

}  // namespace tindrel
