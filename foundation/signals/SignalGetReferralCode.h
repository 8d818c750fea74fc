#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace tindrel {

// The player's referral link and code: fired by ValtorApiManager; heard by PlayerProfileInitializer.
struct SignalGetReferralCode {
    std::string Link;
    int32_t Code = 0;

    SignalGetReferralCode() = default;
    SignalGetReferralCode(std::string link, int32_t code) : Link(std::move(link)), Code(code) {}
};

}  // namespace tindrel
