#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "webapi/requests/UserToken.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The registration at the platform's site. The referrer code is left out of the
// JSON when the player typed none.
struct Register : UserToken {
    std::string Email;
    std::string PasswordBase64;
    std::optional<std::int32_t> ReferrerCode;
    std::string Ip;

    Register() = default;
    Register(std::string email, std::string_view password, std::string ip, std::optional<std::int32_t> referrerCode);

    static constexpr auto JsonFields() {
        return json::Fields(json::Base<UserToken>(), json::Field("Email", &Register::Email),
                            json::Field("PasswordBase64", &Register::PasswordBase64),
                            json::Field("ReferrerCode", &Register::ReferrerCode), json::Field("Ip", &Register::Ip));
    }
};

}  // namespace tindrel
