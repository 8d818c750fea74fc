#pragma once

#include <utility>

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/records/ApplicationInitializationReply.h"

namespace tindrel {

// The backend's start-up answer: fired by ValtorApiManager; heard by AuthorizationService and the membership screens.
struct SignalApplicationInitializationSuccess {
    ApplicationInitializationReply Reply;
    ValtorApiErrorCode ErrorCode;

    SignalApplicationInitializationSuccess() = default;
    SignalApplicationInitializationSuccess(ApplicationInitializationReply reply, ValtorApiErrorCode errorCode)
        : Reply(std::move(reply)), ErrorCode(errorCode) {}
};

}  // namespace tindrel
