#pragma once

#include <utility>

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/records/GetSiteBalanceReply.h"

namespace tindrel {

struct SignalSiteBalance {
    ValtorApiErrorCode ErrorCode;
    GetSiteBalanceReply Reply;

    SignalSiteBalance() = default;
    SignalSiteBalance(ValtorApiErrorCode errorCode, GetSiteBalanceReply reply)
        : ErrorCode(errorCode), Reply(std::move(reply)) {}
};

}  // namespace tindrel
