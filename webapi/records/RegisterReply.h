#pragma once

#include <cstdint>
#include <string>

#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
struct RegisterReply : WebReply {
    std::string Email;
    std::string Nickname;
    std::int64_t NicknameChangePrice = 0;
    std::int32_t ReferralCode = 0;
    std::string ReferralLink;
    bool HasReferrer = false;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Email", &RegisterReply::Email),
                            json::Field("Nickname", &RegisterReply::Nickname),
                            json::Field("NicknameChangePrice", &RegisterReply::NicknameChangePrice),
                            json::Field("ReferralCode", &RegisterReply::ReferralCode),
                            json::Field("ReferralLink", &RegisterReply::ReferralLink),
                            json::Field("HasReferrer", &RegisterReply::HasReferrer));
    }
};

}  // namespace tindrel
