#pragma once

#include <cstdint>

#include "platform/json/EnumRange.h"

namespace tindrel {

// What a lootbox reward pays: science, hard currency or a card.
enum class ELootboxRewardType : int32_t {
    None = 0,
    Science = 1,
    Hard = 2,
    Card = 3,
    Jackpot = 4,
};

template <>
struct json::EnumRange<ELootboxRewardType> {
    static constexpr ELootboxRewardType First = ELootboxRewardType::None;
    static constexpr ELootboxRewardType Last = ELootboxRewardType::Jackpot;
};

}  // namespace tindrel
