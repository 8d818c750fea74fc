#pragma once

#include <string>
#include <string_view>

#include "webapi/requests/UserToken.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The e-mail login (also sent to unlink the device). The password itself is
// never kept: only the Base64 text of its UTF-8 bytes, as the backend reads it.
struct Authorization : UserToken {
    std::string Email;
    std::string PasswordBase64;

    Authorization() = default;
    Authorization(std::string email, std::string_view password);

    static constexpr auto JsonFields() {
        return json::Fields(json::Base<UserToken>(), json::Field("Email", &Authorization::Email),
                            json::Field("PasswordBase64", &Authorization::PasswordBase64));
    }
};

}  // namespace tindrel
