#pragma once

#include <cstdint>

#include "platform/json/EnumRange.h"

namespace tindrel {

// The membership statuses, from trial to the highest.
enum class StatusType : int32_t {
    SilverTrial = 0,
    Standart = 1,
    Silver = 2,
    Gold = 3,
    Platinum = 4,
    WeeklySilver = 5,
};

template <>
struct json::EnumRange<StatusType> {
    static constexpr StatusType First = StatusType::SilverTrial;
    static constexpr StatusType Last = StatusType::WeeklySilver;
};

}  // namespace tindrel
