/*
 * Pairs three reward coefficients with the JSON key names they go by, so that generic JSON code
 * can reach them through member pointers.
 */
#pragma once

#include "platform/json/Fields.h"

namespace tindrel {

// The coefficients that scale hard-currency rewards.
struct ValtorCoefficientVo {
    // Each coefficient starts at zero, so a product with one that was not filled is zero.
    float ValtorCoefficient = 0.0f;
    float QuestCoefficient = 0.0f;
    float ChestMultiplayerCoefficient = 0.0f;

    static constexpr auto JsonFields() {
        return json::Fields(
            json::Field("ValtorCoefficient", &ValtorCoefficientVo::ValtorCoefficient),
            json::Field("QuestCoefficient", &ValtorCoefficientVo::QuestCoefficient),
            json::Field("ChestMultiplayerCoefficient", &ValtorCoefficientVo::ChestMultiplayerCoefficient));
    }
};

}  // namespace tindrel
