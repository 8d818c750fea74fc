#pragma once

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

// The backend refused setting the referrer, with its code.
struct SignalSetReferrerError {
    ValtorApiErrorCode ErrorCode;

    SignalSetReferrerError() = default;
    explicit SignalSetReferrerError(ValtorApiErrorCode errorCode) : ErrorCode(errorCode) {}
};

}  // namespace tindrel
