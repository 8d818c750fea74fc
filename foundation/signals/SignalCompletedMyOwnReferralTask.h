#pragma once

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

struct SignalCompletedMyOwnReferralTask {
    ValtorApiErrorCode ErrorCode;

    SignalCompletedMyOwnReferralTask() = default;
    explicit SignalCompletedMyOwnReferralTask(ValtorApiErrorCode errorCode) : ErrorCode(errorCode) {}
};

}  // namespace tindrel
