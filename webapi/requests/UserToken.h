#pragma once

#include <string>

#include "webapi/requests/WebRequest.h"
#include "platform/json/Fields.h"

namespace tindrel {

// A request that carries the login token; the client writes the current token in just before sending, so it is always the first key.
struct UserToken : WebRequest {
    std::string Token;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Token", &UserToken::Token));
    }
};

}  // namespace tindrel
