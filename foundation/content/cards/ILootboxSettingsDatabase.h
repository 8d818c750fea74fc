#pragma once

#include <cstdint>
#include <vector>

#include "foundation/records/CardRewardLimitsVo.h"
#include "foundation/records/ECardRarity.h"
#include "foundation/records/LootboxSettingsVo.h"
#include "foundation/records/RarityCardRewardChanceVo.h"
#include "foundation/records/RarityCardRewardLimitsVo.h"
#include "foundation/records/ScienceRewardSettingsVo.h"

namespace tindrel {

// Lootbox kinds and the card-reward limits and chances derived from them. A card
// reward is obligatory when its ObligatoryAmount is above 0; the others are
// possible extra drops.
class ILootboxSettingsDatabase {
public:
    virtual ~ILootboxSettingsDatabase() = default;

    virtual const std::vector<LootboxSettingsVo>& LootboxSettingsVos() const = 0;
    // Replaces the rows, as downloaded lootbox settings do at loading.
    virtual void SetLootboxSettingsVos(std::vector<LootboxSettingsVo> rows) = 0;
    virtual const LootboxSettingsVo& Get(int32_t id) const = 0;
    // The first row of the lowest non-zero price; the last row when every price is 0.
    virtual const LootboxSettingsVo& GetCheapLootbox() const = 0;
    virtual const ScienceRewardSettingsVo& GetScienceReward(int32_t id) const = 0;
    virtual CardRewardLimitsVo GetSummaryObligatoryCardLimits(int32_t id) const = 0;
    virtual std::vector<RarityCardRewardLimitsVo> GetObligatoryCardLimits(
        int32_t id, const std::vector<ECardRarity>& excludedRarities = {}) const = 0;
    virtual std::vector<RarityCardRewardChanceVo> GetPossibleCardChances(
        int32_t id, const std::vector<ECardRarity>& excludedRarities = {}) const = 0;
    // The limits of the first obligatory reward of the highest obligatory rarity.
    virtual RarityCardRewardLimitsVo GetMostRareCardLimits(int32_t id) const = 0;
};

}  // namespace tindrel
