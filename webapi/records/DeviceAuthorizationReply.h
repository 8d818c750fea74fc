#pragma once

#include <cstdint>
#include <string>

#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
// "HasReferrer" is text here and a boolean in RegisterReply; each reads it as its own type.
struct DeviceAuthorizationReply : WebReply {
    std::string Token;
    std::int32_t Balance = 0;
    std::int32_t Membership = 0;
    std::int32_t Multiplier = 0;
    std::int64_t Science = 0;
    std::string Nick;
    bool IsMailConfirmed = false;
    std::int32_t ReferralCode = 0;
    std::string ReferralLink;
    std::string HasReferrer;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Token", &DeviceAuthorizationReply::Token),
                            json::Field("Balance", &DeviceAuthorizationReply::Balance),
                            json::Field("Membership", &DeviceAuthorizationReply::Membership),
                            json::Field("Multiplier", &DeviceAuthorizationReply::Multiplier),
                            json::Field("Science", &DeviceAuthorizationReply::Science),
                            json::Field("Nick", &DeviceAuthorizationReply::Nick),
                            json::Field("IsMailConfirmed", &DeviceAuthorizationReply::IsMailConfirmed),
                            json::Field("ReferralCode", &DeviceAuthorizationReply::ReferralCode),
                            json::Field("ReferralLink", &DeviceAuthorizationReply::ReferralLink),
                            json::Field("HasReferrer", &DeviceAuthorizationReply::HasReferrer));
    }
};

}  // namespace tindrel
