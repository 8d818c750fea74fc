#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// One weighted hard-currency amount a lootbox can give.
struct ValtorRewardSettingsVo {
    int32_t Amount = 0;
    float Weight = 0.0f;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Amount", &ValtorRewardSettingsVo::Amount),
                            json::Field("Weight", &ValtorRewardSettingsVo::Weight));
    }
};

}  // namespace tindrel
