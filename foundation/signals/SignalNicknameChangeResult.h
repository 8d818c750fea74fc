#pragma once

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

// A nickname change answered: fired by ValtorApiManager; heard by the profile screens.
struct SignalNicknameChangeResult {
    ValtorApiErrorCode ErrorCode;
    bool IsSiteDebit = false;

    SignalNicknameChangeResult() = default;
    SignalNicknameChangeResult(bool isSiteDebit, ValtorApiErrorCode errorCode)
        : ErrorCode(errorCode), IsSiteDebit(isSiteDebit) {}
};

}  // namespace tindrel
