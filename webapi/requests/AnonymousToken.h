#pragma once

#include <string>

#include "webapi/requests/WebRequest.h"
#include "platform/json/Fields.h"

namespace tindrel {

// A token record for calls made before any login.
struct AnonymousToken : WebRequest {
    std::string Token = "Anonymous";

    static constexpr auto JsonFields() { return json::Fields(json::Field("Token", &AnonymousToken::Token)); }
};

}  // namespace tindrel
