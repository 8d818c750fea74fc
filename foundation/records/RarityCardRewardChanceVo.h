#pragma once

#include <utility>

#include "foundation/records/ECardRarity.h"

namespace tindrel {

// The chance that a card reward is of one rarity.
struct RarityCardRewardChanceVo {
    tindrel::ECardRarity Rarity{};
    float Chance = 0.0f;

    RarityCardRewardChanceVo(tindrel::ECardRarity rarity, float chance)
        : Rarity(rarity), Chance(chance) {}
};

}  // namespace tindrel
