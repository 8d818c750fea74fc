#pragma once

#include "backend/client/ValtorApiErrorCode.h"

namespace tindrel {

struct SignalCompletedDepositFromSiteToGame {
    ValtorApiErrorCode ErrorCode;

    SignalCompletedDepositFromSiteToGame() = default;
    explicit SignalCompletedDepositFromSiteToGame(ValtorApiErrorCode errorCode) : ErrorCode(errorCode) {}
};

}  // namespace tindrel
