#pragma once

#include <cstdint>

namespace tindrel {

class IReferralSystemManager {
public:
    virtual ~IReferralSystemManager() = default;
    // Fires SignalReferralIdLink with the player's referral link; nothing without one.
    virtual void GetReferralIdLinkWhithoutPromt(int32_t socialNetworkType) = 0;
};

}  // namespace tindrel
