#pragma once

#include "webapi/requests/WebRequest.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Asks for the current client version; needs no token.
struct ClientActualVersion : WebRequest {
    static constexpr auto JsonFields() {
        return json::Fields();
    }
};

}  // namespace tindrel
