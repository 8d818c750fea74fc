#pragma once

#include <cstdint>

#include "platform/json/EnumRange.h"

namespace tindrel {

// What a unit's aura raises: the speed boost or the income.
enum class AuraType : int32_t {
    SpeedBoost = 0,
    Income = 1,
};

template <>
struct json::EnumRange<AuraType> {
    static constexpr AuraType First = AuraType::SpeedBoost;
    static constexpr AuraType Last = AuraType::Income;
};

}  // namespace tindrel
