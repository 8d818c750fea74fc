#pragma once

#include "webapi/requests/WebRequest.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The keep-alive record; the keep-alive itself goes out as a bare GET.
struct KeepAlive : WebRequest {
    static constexpr auto JsonFields() {
        return json::Fields();
    }
};

}  // namespace tindrel
