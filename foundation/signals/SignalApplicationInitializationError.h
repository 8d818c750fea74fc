#pragma once

#include <string>
#include <utility>

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

// The backend refused the start-up request: fired by ValtorApiManager; heard by the menu's AuthorizationService.
struct SignalApplicationInitializationError {
    ValtorApiErrorCode ErrorCode;
    std::string NickName;

    SignalApplicationInitializationError() = default;
    SignalApplicationInitializationError(ValtorApiErrorCode errorCode, std::string nickName)
        : ErrorCode(errorCode), NickName(std::move(nickName)) {}
};

}  // namespace tindrel
