#pragma once

#include <cstdint>

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

// The backend's answer to a site referral: fired by ValtorApiManager; heard by DLSiteReferralStrategy.
struct SignalSiteReferralResponse {
    ValtorApiErrorCode ErrorCode;
    int32_t ReferralCode = 0;

    SignalSiteReferralResponse() = default;
    SignalSiteReferralResponse(ValtorApiErrorCode errorCode, int32_t referralCode)
        : ErrorCode(errorCode), ReferralCode(referralCode) {}
};

}  // namespace tindrel
