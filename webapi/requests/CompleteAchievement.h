#pragma once

#include <string>

#include "webapi/requests/UserToken.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Claims the achievement with this key.
struct CompleteAchievement : UserToken {
    std::string Key;

    static constexpr auto JsonFields() {
        return json::Fields(json::Base<UserToken>(),
                            json::Field("Key", &CompleteAchievement::Key));
    }
};

}  // namespace tindrel
