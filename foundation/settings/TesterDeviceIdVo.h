#pragma once

#include <string>

#include "platform/json/Fields.h"

namespace tindrel {

// One tester's device id.
struct TesterDeviceIdVo {
    std::string DeviceId;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("DeviceId", &TesterDeviceIdVo::DeviceId));
    }
};

}  // namespace tindrel
