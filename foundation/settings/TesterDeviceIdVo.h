#pragma once

#include <string>

#include "platform/json/Fields.h"

namespace tindrel {

struct TesterDeviceIdVo {
    std::string DeviceId;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("DeviceId", &TesterDeviceIdVo::DeviceId));
    }
};

}  // namespace tindrel
