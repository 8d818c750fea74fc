#pragma once

#include <utility>

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/records/ApplicationInitializationReply.h"

namespace tindrel {

struct SignalApplicationInitializationSuccess {
    ApplicationInitializationReply Reply;
    ValtorApiErrorCode ErrorCode;

    SignalApplicationInitializationSuccess() = default;
    SignalApplicationInitializationSuccess(ApplicationInitializationReply reply, ValtorApiErrorCode errorCode)
        : Reply(std::move(reply)), ErrorCode(errorCode) {}
};

}  // namespace tindrel
