#pragma once

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

// The backend failed a card level-up, so the level-up waiting for it ends.
struct SignalCardLevelUpFailed {
    ValtorApiErrorCode ErrorCode;

    SignalCardLevelUpFailed() = default;
    explicit SignalCardLevelUpFailed(ValtorApiErrorCode errorCode) : ErrorCode(errorCode) {}
};

}  // namespace tindrel
