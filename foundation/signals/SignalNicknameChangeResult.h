#pragma once

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

struct SignalNicknameChangeResult {
    ValtorApiErrorCode ErrorCode;
    bool IsSiteDebit = false;

    SignalNicknameChangeResult() = default;
    SignalNicknameChangeResult(bool isSiteDebit, ValtorApiErrorCode errorCode)
        : ErrorCode(errorCode), IsSiteDebit(isSiteDebit) {}
};

}  // namespace tindrel
