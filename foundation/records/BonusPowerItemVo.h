#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// The power of a bonus at one level.
struct BonusPowerItemVo {
    int32_t Level = 0;
    float Power = 0.0f;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Level", &BonusPowerItemVo::Level),
                            json::Field("Power", &BonusPowerItemVo::Power));
    }
};

}  // namespace tindrel
