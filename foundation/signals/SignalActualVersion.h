#pragma once

#include <cstdint>

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

// The backend's current client version: fired by ValtorApiManager; heard by the menu's AuthorizationService.
struct SignalActualVersion {
    int32_t Version = 0;
    ValtorApiErrorCode ErrorCode;

    SignalActualVersion() = default;
    SignalActualVersion(int32_t version, ValtorApiErrorCode errorCode) : Version(version), ErrorCode(errorCode) {}
};

}  // namespace tindrel
