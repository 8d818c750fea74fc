#pragma once

#include <cstdint>
#include <string>

#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
struct AuthorizationReply : WebReply {
    std::string Email;
    bool FirstAuthorization = false;
    bool IsMailConfirmed = false;
    bool IsNewProfile = false;
    std::int64_t ValtorBalance = 0;
    std::int64_t UnlinkPrice = 0;
    std::string Nickname;
    std::int64_t NicknameChangePrice = 0;
    std::int32_t ReferralCode = 0;
    std::string ReferralLink;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Email", &AuthorizationReply::Email),
                            json::Field("FirstAuthorization", &AuthorizationReply::FirstAuthorization),
                            json::Field("IsMailConfirmed", &AuthorizationReply::IsMailConfirmed),
                            json::Field("IsNewProfile", &AuthorizationReply::IsNewProfile),
                            json::Field("ValtorBalance", &AuthorizationReply::ValtorBalance),
                            json::Field("UnlinkPrice", &AuthorizationReply::UnlinkPrice),
                            json::Field("Nickname", &AuthorizationReply::Nickname),
                            json::Field("NicknameChangePrice", &AuthorizationReply::NicknameChangePrice),
                            json::Field("ReferralCode", &AuthorizationReply::ReferralCode),
                            json::Field("ReferralLink", &AuthorizationReply::ReferralLink));
    }
};

}  // namespace tindrel
