/*
 * Groups the display rules of one offer and maps them to JSON; an OfferSettingsVo carries it as
 * Conditions.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/offers/AppearanceConditionVo.h"
#include "foundation/offers/EAppearancePriority.h"
#include "platform/json/Fields.h"

namespace tindrel {

// When and how often an offer shows.
struct OfferConditionsVo {
    bool IsShownOnGameStart = false;
    int64_t AppearanceCooldown = 0;
    // Starts as Normal, which is 0. The numbers are not a ranking: High is 1 and Low is 2, so
    // sorting by the raw value would put Normal before High.
    tindrel::EAppearancePriority Priority{};
    bool IsShownOnConditionsAchieved = false;
    // Empty by default; each element pairs a condition kind with its threshold.
    std::vector<tindrel::AppearanceConditionVo> FirstAppearanceConditions;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("IsShownOnGameStart", &OfferConditionsVo::IsShownOnGameStart),
                            json::Field("AppearanceCooldown", &OfferConditionsVo::AppearanceCooldown),
                            json::Field("Priority", &OfferConditionsVo::Priority),
                            json::Field("IsShownOnConditionsAchieved", &OfferConditionsVo::IsShownOnConditionsAchieved),
                            json::Field("FirstAppearanceConditions", &OfferConditionsVo::FirstAppearanceConditions));
    }
};

}  // namespace tindrel
