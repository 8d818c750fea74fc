#pragma once

#include "webapi/requests/WebRequest.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's fail-next test request.
struct FailNext : WebRequest {
    static constexpr auto JsonFields() {
        return json::Fields();
    }
};

}  // namespace tindrel
