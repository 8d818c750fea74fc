#pragma once

#include <string>

#include "webapi/requests/UserToken.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Completes the exchange with this key.
struct ExchangeComplete : UserToken {
    std::string Key;

    static constexpr auto JsonFields() {
        return json::Fields(json::Base<UserToken>(),
                            json::Field("Key", &ExchangeComplete::Key));
    }
};

}  // namespace tindrel
