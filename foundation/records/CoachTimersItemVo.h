#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// A coach's active time and cooldown at one card level.
struct CoachTimersItemVo {
    int32_t Level = 0;
    int64_t ActiveTime = 0;
    int64_t Cooldown = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Level", &CoachTimersItemVo::Level),
                            json::Field("ActiveTime", &CoachTimersItemVo::ActiveTime),
                            json::Field("Cooldown", &CoachTimersItemVo::Cooldown));
    }
};

}  // namespace tindrel
