#pragma once

#include <string>

#include "webapi/requests/UserToken.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Changes the nickname.
struct NicknameChange : UserToken {
    std::string Nick;

    static constexpr auto JsonFields() {
        return json::Fields(json::Base<UserToken>(),
                            json::Field("Nick", &NicknameChange::Nick));
    }
};

}  // namespace tindrel
