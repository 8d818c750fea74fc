#pragma once

#include <utility>

#include "backend/client/ValtorApiErrorCode.h"
#include "backend/client/records/GetSiteBalanceReply.h"

namespace tindrel {

struct SignalSiteBalance {
    ValtorApiErrorCode ErrorCode;
    GetSiteBalanceReply Reply;

    SignalSiteBalance() = default;
    SignalSiteBalance(ValtorApiErrorCode errorCode, GetSiteBalanceReply reply)
        : ErrorCode(errorCode), Reply(std::move(reply)) {}
};

}  // namespace tindrel
