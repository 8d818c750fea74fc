#pragma once

#include <string>
#include <utility>

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

struct SignalApplicationInitializationError {
    ValtorApiErrorCode ErrorCode;
    std::string NickName;

    SignalApplicationInitializationError() = default;
    SignalApplicationInitializationError(ValtorApiErrorCode errorCode, std::string nickName)
        : ErrorCode(errorCode), NickName(std::move(nickName)) {}
};

}  // namespace tindrel
