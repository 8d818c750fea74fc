#pragma once

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

// A backend request failed with that code.
struct SignalValtorApiError {
    ValtorApiErrorCode ErrorCode;

    SignalValtorApiError() = default;
    explicit SignalValtorApiError(ValtorApiErrorCode errorCode) : ErrorCode(errorCode) {}
};

}  // namespace tindrel
