#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "webapi/records/GameBonusVo.h"

namespace tindrel {

// The parts of the profile that the backend owns, as received at sign-in.
struct RemoteProfileVo final {
    int32_t StatusId = 0;
    std::vector<GameBonusVo> ActiveBonuses;
    std::vector<std::string> AvailableOffers;
    std::string Nick;
    int32_t ReferralCode = 0;
    std::string ReferralLink;
    std::string Email;
    bool IsMailConfirmed = false;
    bool IsMembershipSubscriptionPurchaseAvailable = false;
    int64_t ChangeNickNamePrice = 0;
};

}  // namespace tindrel
