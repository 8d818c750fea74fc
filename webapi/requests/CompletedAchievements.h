#pragma once

#include "webapi/requests/UserToken.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Asks for the keys of the completed achievements.
struct CompletedAchievements : UserToken {
    static constexpr auto JsonFields() {
        return json::Fields(json::Base<UserToken>());
    }
};

}  // namespace tindrel
