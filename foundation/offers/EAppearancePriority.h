#pragma once

#include <cstdint>

#include "platform/json/EnumRange.h"

namespace tindrel {

// How soon an offer shows beside others.
enum class EAppearancePriority : int32_t {
    Normal = 0,
    High = 1,
    Low = 2,
};

template <>
struct json::EnumRange<EAppearancePriority> {
    static constexpr EAppearancePriority First = EAppearancePriority::Normal;
    static constexpr EAppearancePriority Last = EAppearancePriority::Low;
};

}  // namespace tindrel
