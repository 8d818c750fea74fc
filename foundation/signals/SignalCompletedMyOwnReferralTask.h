#pragma once

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

// The backend's answer to the player's own referral task, with its code.
struct SignalCompletedMyOwnReferralTask {
    ValtorApiErrorCode ErrorCode;

    SignalCompletedMyOwnReferralTask() = default;
    explicit SignalCompletedMyOwnReferralTask(ValtorApiErrorCode errorCode) : ErrorCode(errorCode) {}
};

}  // namespace tindrel
