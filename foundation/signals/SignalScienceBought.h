#pragma once

#include <utility>

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/records/BuyScienceReply.h"

namespace tindrel {

// The backend's answer to a science purchase, with its code.
struct SignalScienceBought {
    ValtorApiErrorCode ErrorCode;
    BuyScienceReply Reply;

    SignalScienceBought() = default;
    SignalScienceBought(ValtorApiErrorCode errorCode, BuyScienceReply reply)
        : ErrorCode(errorCode), Reply(std::move(reply)) {}
};

}  // namespace tindrel
