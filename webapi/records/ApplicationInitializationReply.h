#pragma once

#include <cstdint>
#include <string>

#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
struct ApplicationInitializationReply : WebReply {
    std::string Nick;
    std::int32_t ReferralCode = 0;
    std::string ReferralLink;
    std::string Email;
    bool IsMailConfirmed = false;
    bool IsMembershipSubscriptionPurchaseAvailable = false;
    std::int64_t NicknameChangePrice = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Nick", &ApplicationInitializationReply::Nick),
                            json::Field("ReferralCode", &ApplicationInitializationReply::ReferralCode),
                            json::Field("ReferralLink", &ApplicationInitializationReply::ReferralLink),
                            json::Field("Email", &ApplicationInitializationReply::Email),
                            json::Field("IsMailConfirmed", &ApplicationInitializationReply::IsMailConfirmed),
                            json::Field("IsMembershipSubscriptionPurchaseAvailable", &ApplicationInitializationReply::IsMembershipSubscriptionPurchaseAvailable),
                            json::Field("NicknameChangePrice", &ApplicationInitializationReply::NicknameChangePrice));
    }
};

}  // namespace tindrel
