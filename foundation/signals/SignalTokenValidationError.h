#pragma once

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

// A token validation failed: fired by ValtorApiManager; heard by AuthorizationService and the unlink services.
struct SignalTokenValidationError {
    ValtorApiErrorCode ErrorCode;

    SignalTokenValidationError() = default;
    explicit SignalTokenValidationError(ValtorApiErrorCode errorCode) : ErrorCode(errorCode) {}
};

}  // namespace tindrel
