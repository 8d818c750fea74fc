#pragma once

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

// The backend's answer to unlinking a device: fired by ValtorApiManager; heard by the unlink window.
struct SignalUnlinkDeviceResponse {
    ValtorApiErrorCode ErrorCode;

    SignalUnlinkDeviceResponse() = default;
    explicit SignalUnlinkDeviceResponse(ValtorApiErrorCode errorCode) : ErrorCode(errorCode) {}
};

}  // namespace tindrel
