#pragma once

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

struct SignalSetReferrerError {
    ValtorApiErrorCode ErrorCode;

    SignalSetReferrerError() = default;
    explicit SignalSetReferrerError(ValtorApiErrorCode errorCode) : ErrorCode(errorCode) {}
};

}  // namespace tindrel
