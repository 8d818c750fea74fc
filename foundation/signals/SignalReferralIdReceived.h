#pragma once

#include <string>
#include <utility>

namespace tindrel {

// A referral identifier from a dynamic link: fired by the link handler; heard by the referral strategy.
struct SignalReferralIdReceived {
    std::string Id;

    SignalReferralIdReceived() = default;
    explicit SignalReferralIdReceived(std::string id) : Id(std::move(id)) {}
};

}  // namespace tindrel
