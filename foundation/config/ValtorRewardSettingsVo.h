/*
 * Holds one reward's amount and weight and maps both to JSON by name; a new instance starts with
 * both at zero.
 */
#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

struct ValtorRewardSettingsVo {
    int32_t Amount = 0;
    float Weight = 0.0f;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Amount", &ValtorRewardSettingsVo::Amount),
                            json::Field("Weight", &ValtorRewardSettingsVo::Weight));
    }
};

}  // namespace tindrel
