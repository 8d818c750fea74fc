#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

// An e-mail login answered: fired by ValtorApiManager; heard by AuthorizedContentManager and the login screens.
struct SignalAuthorize {
    ValtorApiErrorCode ErrorCode;
    bool IsNewProfile = false;
    int64_t UnlinkPrice = 0;
    int64_t SiteBalance = 0;
    std::string Email;
    std::string NickName;

    SignalAuthorize() = default;
    SignalAuthorize(ValtorApiErrorCode errorCode, bool isNewProfile, int64_t unlinkPrice, int64_t siteBalance,
                    std::string email, std::string nickName)
        : ErrorCode(errorCode),
          IsNewProfile(isNewProfile),
          UnlinkPrice(unlinkPrice),
          SiteBalance(siteBalance),
          Email(std::move(email)),
          NickName(std::move(nickName)) {}
};

}  // namespace tindrel
