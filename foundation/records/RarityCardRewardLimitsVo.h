#pragma once

#include <cstdint>

#include "foundation/records/CardRewardLimitsVo.h"
#include "foundation/records/ECardRarity.h"

namespace tindrel {

// The card reward limits of one rarity.
struct RarityCardRewardLimitsVo {
    ECardRarity Rarity;
    CardRewardLimitsVo Limits;

    RarityCardRewardLimitsVo(ECardRarity rarity, int32_t lowerLimit, int32_t upperLimit)
        : Rarity(rarity), Limits(lowerLimit, upperLimit) {}
};

}  // namespace tindrel
