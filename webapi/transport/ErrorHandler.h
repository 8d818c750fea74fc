#pragma once

#include <memory>

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/state/IAuthorazationService.h"

namespace tindrel {

// Ends the login on the codes that say the token is no good, before any
// callback sees the reply.
class ErrorHandler {
public:
    explicit ErrorHandler(std::shared_ptr<IAuthorazationService> authorization)
        : _authorization(std::move(authorization)) {}

    void OnError(ValtorApiErrorCode errorCode) const {
        if (errorCode.IsSuccess()) return;
        if (errorCode == ValtorApiErrorCode::UserInBlackList || errorCode == ValtorApiErrorCode::NoUser ||
            errorCode == ValtorApiErrorCode::InvalidToken || errorCode == ValtorApiErrorCode::NoDeviceId) {
            _authorization->LogOut();
        }
    }

private:
    std::shared_ptr<IAuthorazationService> _authorization;
};

}  // namespace tindrel
