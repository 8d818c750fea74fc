#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// One row of the box settings, keyed by the highest unit level.
struct BoxSettingVo {
    int32_t MaxLevelUnit = 0;
    int32_t DropBox = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("MaxLevelUnit", &BoxSettingVo::MaxLevelUnit),
                            json::Field("DropBox", &BoxSettingVo::DropBox));
    }
};

}  // namespace tindrel
