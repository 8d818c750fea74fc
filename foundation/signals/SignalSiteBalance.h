#pragma once

#include <utility>

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/records/GetSiteBalanceReply.h"

namespace tindrel {

// The backend's site balance: fired by ValtorApiManager on success; heard by DepositManager and the withdrawal screens.
struct SignalSiteBalance {
    ValtorApiErrorCode ErrorCode;
    GetSiteBalanceReply Reply;

    SignalSiteBalance() = default;
    SignalSiteBalance(ValtorApiErrorCode errorCode, GetSiteBalanceReply reply)
        : ErrorCode(errorCode), Reply(std::move(reply)) {}
};

}  // namespace tindrel
