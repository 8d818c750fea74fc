#pragma once

#include <utility>

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/records/TokenValidationReply.h"

namespace tindrel {

// A token validation succeeded: fired by ValtorApiManager; heard by AuthorizationService and the membership services.
struct SignalTokenValidationSuccess {
    TokenValidationReply Reply;
    ValtorApiErrorCode ErrorCode;

    SignalTokenValidationSuccess() = default;
    SignalTokenValidationSuccess(TokenValidationReply reply, ValtorApiErrorCode errorCode)
        : Reply(std::move(reply)), ErrorCode(errorCode) {}
};

}  // namespace tindrel
