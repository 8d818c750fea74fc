#pragma once

#include <string>

#include "webapi/requests/UserToken.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Refuses the offer with this key.
struct RefuseOffer : UserToken {
    std::string Key;

    static constexpr auto JsonFields() {
        return json::Fields(json::Base<UserToken>(),
                            json::Field("Key", &RefuseOffer::Key));
    }
};

}  // namespace tindrel
