#pragma once

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

// A deposit from the site answered: fired by ValtorApiManager; heard by the deposit window.
struct SignalCompletedDepositFromSiteToGame {
    ValtorApiErrorCode ErrorCode;

    SignalCompletedDepositFromSiteToGame() = default;
    explicit SignalCompletedDepositFromSiteToGame(ValtorApiErrorCode errorCode) : ErrorCode(errorCode) {}
};

}  // namespace tindrel
