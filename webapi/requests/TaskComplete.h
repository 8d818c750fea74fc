#pragma once

#include <string>

#include "webapi/requests/UserToken.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Completes the quest with this key.
struct TaskComplete : UserToken {
    std::string Key;

    static constexpr auto JsonFields() {
        return json::Fields(json::Base<UserToken>(),
                            json::Field("Key", &TaskComplete::Key));
    }
};

}  // namespace tindrel
