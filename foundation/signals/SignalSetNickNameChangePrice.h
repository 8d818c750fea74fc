#pragma once

#include <cstdint>

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

// The backend's nickname-change price: fired by ValtorApiManager, also on failure; heard by the profile screen.
struct SignalSetNickNameChangePrice {
    ValtorApiErrorCode ErrorCode;
    int64_t NickNameChangePrice = 0;

    SignalSetNickNameChangePrice() = default;
    SignalSetNickNameChangePrice(ValtorApiErrorCode errorCode, int64_t nickNameChangePrice)
        : ErrorCode(errorCode), NickNameChangePrice(nickNameChangePrice) {}
};

}  // namespace tindrel
