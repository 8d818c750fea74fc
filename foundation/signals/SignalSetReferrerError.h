#pragma once

#include "backend/client/ValtorApiErrorCode.h"

namespace tindrel {

struct SignalSetReferrerError {
    ValtorApiErrorCode ErrorCode;

    SignalSetReferrerError() = default;
    explicit SignalSetReferrerError(ValtorApiErrorCode errorCode) : ErrorCode(errorCode) {}
};

}  // namespace tindrel
