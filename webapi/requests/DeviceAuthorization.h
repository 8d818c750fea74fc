#pragma once

#include <string>

#include "webapi/requests/WebRequest.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The device login, by the device's unique identifier.
struct DeviceAuthorization : WebRequest {
    std::string DeviceId;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("DeviceId", &DeviceAuthorization::DeviceId));
    }
};

}  // namespace tindrel
