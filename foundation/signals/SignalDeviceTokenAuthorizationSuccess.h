#pragma once

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

// A device login succeeded: fired by ValtorApiManager; heard by the menu's AuthorizationService.
struct SignalDeviceTokenAuthorizationSuccess {
    ValtorApiErrorCode ErrorCode;

    SignalDeviceTokenAuthorizationSuccess() = default;
    explicit SignalDeviceTokenAuthorizationSuccess(ValtorApiErrorCode errorCode) : ErrorCode(errorCode) {}
};

}  // namespace tindrel
