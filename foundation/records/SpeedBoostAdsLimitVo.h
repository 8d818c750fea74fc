#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// Adverts shown for the speed boost; LastTime -1 means none yet.
struct SpeedBoostAdsLimitVo {
    int64_t LastTime = -1;
    int32_t ShowedCount = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("LastTime", &SpeedBoostAdsLimitVo::LastTime),
                            json::Field("ShowedCount", &SpeedBoostAdsLimitVo::ShowedCount));
    }
};

}  // namespace tindrel
