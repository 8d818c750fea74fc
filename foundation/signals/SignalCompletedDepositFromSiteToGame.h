#pragma once

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

struct SignalCompletedDepositFromSiteToGame {
    ValtorApiErrorCode ErrorCode;

    SignalCompletedDepositFromSiteToGame() = default;
    explicit SignalCompletedDepositFromSiteToGame(ValtorApiErrorCode errorCode) : ErrorCode(errorCode) {}
};

}  // namespace tindrel
