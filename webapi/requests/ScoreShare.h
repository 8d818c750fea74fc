#pragma once

#include <string>

#include "webapi/requests/UserToken.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Shares a score: decimal digits of an integer of any size.
struct ScoreShare : UserToken {
    std::string Score;

    static constexpr auto JsonFields() {
        return json::Fields(json::Base<UserToken>(),
                            json::Field("Score", &ScoreShare::Score));
    }
};

}  // namespace tindrel
