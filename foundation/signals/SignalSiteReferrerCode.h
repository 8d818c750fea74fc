#pragma once

#include <cstdint>

namespace tindrel {

// The code of the player who invited this one, as a site-referral link set it:
// fired by DLSiteReferralStrategy; heard by the registration window, which offers
// it as the referrer. Never the player's own code or link.
struct SignalSiteReferrerCode {
    int32_t Code = 0;
    SignalSiteReferrerCode() = default;
    explicit SignalSiteReferrerCode(int32_t code) : Code(code) {}
};

}  // namespace tindrel
