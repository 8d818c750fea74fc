#pragma once

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

struct SignalTokenValidationError {
    ValtorApiErrorCode ErrorCode;

    SignalTokenValidationError() = default;
    explicit SignalTokenValidationError(ValtorApiErrorCode errorCode) : ErrorCode(errorCode) {}
};

}  // namespace tindrel
