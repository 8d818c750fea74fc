#pragma once

#include "webapi/requests/UserToken.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Asks for the saved progress; writes the same JSON as a plain UserToken.
struct RetrieveProgress : UserToken {
    static constexpr auto JsonFields() {
        return json::Fields(json::Base<UserToken>());
    }
};

}  // namespace tindrel
