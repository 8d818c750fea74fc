#pragma once

#include <cstdint>

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

struct SignalActualVersion {
    int32_t Version = 0;
    ValtorApiErrorCode ErrorCode;

    SignalActualVersion() = default;
    SignalActualVersion(int32_t version, ValtorApiErrorCode errorCode) : Version(version), ErrorCode(errorCode) {}
};

}  // namespace tindrel
