#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// The range of science a lootbox gives.
struct ScienceRewardSettingsVo {
    int32_t ScienceMin = 0;
    int32_t ScienceMax = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("ScienceMin", &ScienceRewardSettingsVo::ScienceMin),
                            json::Field("ScienceMax", &ScienceRewardSettingsVo::ScienceMax));
    }
};

}  // namespace tindrel
