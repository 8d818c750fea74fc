#pragma once

#include <utility>

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/records/RegisterReply.h"

namespace tindrel {

// A registration answered: fired by ValtorApiManager; heard by the registration window.
struct SignalRegistrationResponse {
    ValtorApiErrorCode ErrorCode;
    RegisterReply Reply;

    SignalRegistrationResponse() = default;
    SignalRegistrationResponse(ValtorApiErrorCode errorCode, RegisterReply reply)
        : ErrorCode(errorCode), Reply(std::move(reply)) {}
};

}  // namespace tindrel
