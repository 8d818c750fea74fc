#pragma once

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

struct SignalDeviceTokenAuthorizationSuccess {
    ValtorApiErrorCode ErrorCode;

    SignalDeviceTokenAuthorizationSuccess() = default;
    explicit SignalDeviceTokenAuthorizationSuccess(ValtorApiErrorCode errorCode) : ErrorCode(errorCode) {}
};

}  // namespace tindrel
