#pragma once

#include "webapi/requests/WebRequest.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's failure test request.
struct Failed : WebRequest {
    static constexpr auto JsonFields() {
        return json::Fields();
    }
};

}  // namespace tindrel
