#pragma once

#include <cstdint>

#include "platform/json/EnumRange.h"

namespace tindrel {

// The kinds of item a reward can give.
enum class EItemType : int32_t {
    None = 0,
    Science = 1,
    Hard = 2,
    Card = 3,
    Jackpot = 4,
    Lootbox = 5,
    PermanentSkill = 6,
};

template <>
struct json::EnumRange<EItemType> {
    static constexpr EItemType First = EItemType::None;
    static constexpr EItemType Last = EItemType::PermanentSkill;
};

}  // namespace tindrel
