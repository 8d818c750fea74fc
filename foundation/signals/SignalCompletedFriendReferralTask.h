#pragma once

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

// The backend's answer to a friend's referral task, with its code.
struct SignalCompletedFriendReferralTask {
    ValtorApiErrorCode ErrorCode;

    SignalCompletedFriendReferralTask() = default;
    explicit SignalCompletedFriendReferralTask(ValtorApiErrorCode errorCode) : ErrorCode(errorCode) {}
};

}  // namespace tindrel
