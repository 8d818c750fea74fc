#pragma once

#include "webapi/requests/UserToken.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Asks for the spin statistics.
struct SpinStats : UserToken {
    static constexpr auto JsonFields() {
        return json::Fields(json::Base<UserToken>());
    }
};

}  // namespace tindrel
