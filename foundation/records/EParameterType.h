#pragma once

#include <cstdint>

#include "platform/json/EnumRange.h"

namespace tindrel {

// The game's eight bonus parameters; each is one entity of the Parameter context.
enum class EParameterType : int32_t {
    Speed = 0,
    Income = 1,
    CatShopDiscount = 2,
    OfflineEarning = 3,
    TrackEarningCritAmount = 4,
    TrackEarningCritChance = 5,
    MapLocationIncomeEarning = 6,
    AdditionalHangars = 7,
};

template <>
struct json::EnumRange<EParameterType> {
    static constexpr EParameterType First = EParameterType::Speed;
    static constexpr EParameterType Last = EParameterType::AdditionalHangars;
};

}  // namespace tindrel
