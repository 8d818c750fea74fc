#pragma once

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

struct SignalWithdrawalConfirmationResult {
    ValtorApiErrorCode ErrorCode;

    SignalWithdrawalConfirmationResult() = default;
    explicit SignalWithdrawalConfirmationResult(ValtorApiErrorCode errorCode) : ErrorCode(errorCode) {}
};

}  // namespace tindrel
