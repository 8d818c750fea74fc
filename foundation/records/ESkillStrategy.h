#pragma once

#include <cstdint>

#include "platform/json/EnumRange.h"

namespace tindrel {

// How a skill acts when applied; the skill service picks the strategy by this key.
enum class ESkillStrategy : int32_t {
    Default = 0,
    DefaultLimited = 1,
    DropBox = 2,
    TimeTravel = 3,
    CurrencyAccrual = 4,
    TimeTravelOffer = 5,
    AutoMerge = 6,
    OfferAutoMerge = 7,
    AddLootbox = 8,
};

template <>
struct json::EnumRange<ESkillStrategy> {
    static constexpr ESkillStrategy First = ESkillStrategy::Default;
    static constexpr ESkillStrategy Last = ESkillStrategy::AddLootbox;
};

}  // namespace tindrel
