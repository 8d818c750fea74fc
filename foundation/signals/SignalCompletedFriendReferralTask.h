#pragma once

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

struct SignalCompletedFriendReferralTask {
    ValtorApiErrorCode ErrorCode;

    SignalCompletedFriendReferralTask() = default;
    explicit SignalCompletedFriendReferralTask(ValtorApiErrorCode errorCode) : ErrorCode(errorCode) {}
};

}  // namespace tindrel
