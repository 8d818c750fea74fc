/*
 * Numbers the item kinds, with 0 kept for None, so a zero-initialized value names no item.
 */
#pragma once

#include <cstdint>

namespace tindrel {

enum class EItemType : int32_t {
    None = 0,
    Science = 1,
    Hard = 2,
    Card = 3,
    Jackpot = 4,
    Lootbox = 5,
    PermanentSkill = 6,
};

}  // namespace tindrel
