#pragma once

#include <utility>

#include "backend/client/ValtorApiErrorCode.h"
#include "backend/client/records/ApplicationInitializationReply.h"

namespace tindrel {

struct SignalApplicationInitializationSuccess {
    ApplicationInitializationReply Reply;
    ValtorApiErrorCode ErrorCode;

    SignalApplicationInitializationSuccess() = default;
    SignalApplicationInitializationSuccess(ApplicationInitializationReply reply, ValtorApiErrorCode errorCode)
        : Reply(std::move(reply)), ErrorCode(errorCode) {}
};

}  // namespace tindrel
