/*
 * Lists the conditions an offer's appearance can depend on, with their range for the JSON layer.
 */
#pragma once

#include <cstdint>

#include "platform/json/EnumRange.h"

namespace tindrel {

// What makes an offer appear.
enum class EOfferAppearanceCondition : int32_t {
    // Zero, so an AppearanceConditionVo with no Key set stands for this condition.
    CatLevel = 0,
    LocationLevel = 1,
    ProfileLevel = 2,
    ExactStatus = 3,
    MinimalStatus = 4,
};

template <>
struct json::EnumRange<EOfferAppearanceCondition> {
    static constexpr EOfferAppearanceCondition First = EOfferAppearanceCondition::CatLevel;
    // Has to follow the highest enumerator, or the declared range leaves new ones out.
    static constexpr EOfferAppearanceCondition Last = EOfferAppearanceCondition::MinimalStatus;
};

}  // namespace tindrel
