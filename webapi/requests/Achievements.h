#pragma once

#include "webapi/requests/WebRequest.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Asks for the achievement list; needs no token.
struct Achievements : WebRequest {
    static constexpr auto JsonFields() {
        return json::Fields();
    }
};

}  // namespace tindrel
