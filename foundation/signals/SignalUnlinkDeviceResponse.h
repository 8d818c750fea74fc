#pragma once

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

struct SignalUnlinkDeviceResponse {
    ValtorApiErrorCode ErrorCode;

    SignalUnlinkDeviceResponse() = default;
    explicit SignalUnlinkDeviceResponse(ValtorApiErrorCode errorCode) : ErrorCode(errorCode) {}
};

}  // namespace tindrel
