#pragma once

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

// Base of the signals that report nothing but the outcome of a backend request.
struct ASignalServerResponse {
    ValtorApiErrorCode ErrorCode;

protected:
    ASignalServerResponse() = default;
    explicit ASignalServerResponse(ValtorApiErrorCode errorCode) : ErrorCode(errorCode) {}
};

}  // namespace tindrel
