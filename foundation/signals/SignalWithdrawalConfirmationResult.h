#pragma once

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

// A withdrawal answered: fired by ValtorApiManager; heard by the withdrawal screens.
struct SignalWithdrawalConfirmationResult {
    ValtorApiErrorCode ErrorCode;

    SignalWithdrawalConfirmationResult() = default;
    explicit SignalWithdrawalConfirmationResult(ValtorApiErrorCode errorCode) : ErrorCode(errorCode) {}
};

}  // namespace tindrel
