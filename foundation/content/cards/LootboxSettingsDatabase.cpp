/*
 * Answers questions about lootboxes by scanning the loaded rows, with no index or cache kept. Get
 * finds a row by id and fails on a miss, and the reward methods start from it, so an unknown id
 * stops them too. They split a box's card rewards into obligatory and possible ones, turn the
 * obligatory ones into lower and upper card counts, and give the drop probability for the rest.
 * ReadJson refuses an empty table, but the rows can be replaced later, so the cheapest-box search
 * checks again.
 */
#include "foundation/content/cards/LootboxSettingsDatabase.h"

#include <algorithm>

#include "foundation/content/ContentErrors.h"
#include "foundation/content/EnumNames.h"
#include "foundation/content/ReadTable.h"
#include "foundation/content/TableChecks.h"
#include "platform/core/Format.h"

namespace tindrel {

namespace {

bool IsObligatory(const CardRewardSettingsVo& reward) { return reward.ObligatoryAmount > 0; }

bool IsExcluded(ECardRarity rarity, const std::vector<ECardRarity>& excluded) {
    return std::find(excluded.begin(), excluded.end(), rarity) != excluded.end();
}

// Lower: every obligatory card at its smallest drop; upper: every card, extra
// ones included, at its largest. Kept in 32 bits like the rows.
RarityCardRewardLimitsVo LimitsOf(const CardRewardSettingsVo& reward) {
    // With 2 obligatory cards, 1 additional and drops of 3 to 5, lower is 2 * 3 = 6 and upper is 5
    // * (2 + 1) = 15. The products are made in 64 bits and then narrowed by the casts.
    const auto lower = static_cast<int32_t>(static_cast<int64_t>(reward.ObligatoryAmount) * reward.DropAmountMin);
    const auto upper = static_cast<int32_t>(static_cast<int64_t>(reward.DropAmountMax) *
                                            (static_cast<int64_t>(reward.ObligatoryAmount) + reward.AdditionalAmount));
    return RarityCardRewardLimitsVo(reward.Rarity, lower, upper);
}

}  // namespace

const LootboxSettingsVo& LootboxSettingsDatabase::Get(int32_t id) const {
    const LootboxSettingsVo* row = FindFirst(lootboxSettingsVo, [&](const LootboxSettingsVo& r) { return r.Id == id; });
    if (row == nullptr) {
        ThrowContentMiss(core::Format("[{0}] Not found lootbox settings with id:{1}", {"LootboxSettingsDatabase", id}));
    }
    return *row;
}

const LootboxSettingsVo& LootboxSettingsDatabase::GetCheapLootbox() const {
    // The setter takes whatever rows it is given, so the table may be empty here even though
    // ReadJson refuses that; front() needs a row.
    if (lootboxSettingsVo.empty()) ThrowEmptyTable("LootboxSettingsDatabase");
    const LootboxSettingsVo* candidate = &lootboxSettingsVo.front();
    // The strict comparison keeps the earlier of two equal prices. Prices 0, 5, 3 move the
    // candidate from the free row to 5 and then to 3; prices 0, 0 end on the second row.
    for (const LootboxSettingsVo& row : lootboxSettingsVo) {
        if (row.Price != 0 && row.Price < candidate->Price) candidate = &row;
        // A free candidate gives way to any row, so a priced one is found when there is one.
        if (candidate->Price == 0) candidate = &row;
    }
    return *candidate;
}

const ScienceRewardSettingsVo& LootboxSettingsDatabase::GetScienceReward(int32_t id) const {
    return Get(id).Rewards.ScienceReward;
}

CardRewardLimitsVo LootboxSettingsDatabase::GetSummaryObligatoryCardLimits(int32_t id) const {
    int32_t lower = 0;
    int32_t upper = 0;
    // Limits of 6 to 15 and 1 to 4 add up to 7 to 19; a box without obligatory rewards gives 0 to
    // 0.
    for (const RarityCardRewardLimitsVo& limits : GetObligatoryCardLimits(id)) {
        lower += limits.Limits.LowerLimit;
        upper += limits.Limits.UpperLimit;
    }
    return CardRewardLimitsVo(lower, upper);
}

std::vector<RarityCardRewardLimitsVo> LootboxSettingsDatabase::GetObligatoryCardLimits(
    int32_t id, const std::vector<ECardRarity>& excludedRarities) const {
    std::vector<RarityCardRewardLimitsVo> limits;
    for (const CardRewardSettingsVo& reward : Get(id).Rewards.CardRewards) {
        if (IsObligatory(reward) && !IsExcluded(reward.Rarity, excludedRarities)) limits.push_back(LimitsOf(reward));
    }
    return limits;
}

std::vector<RarityCardRewardChanceVo> LootboxSettingsDatabase::GetPossibleCardChances(
    int32_t id, const std::vector<ECardRarity>& excludedRarities) const {
    std::vector<RarityCardRewardChanceVo> chances;
    for (const CardRewardSettingsVo& reward : Get(id).Rewards.CardRewards) {
        if (!IsObligatory(reward) && !IsExcluded(reward.Rarity, excludedRarities)) {
            chances.emplace_back(reward.Rarity, reward.AdditionalDropProbability);
        }
    }
    return chances;
}

RarityCardRewardLimitsVo LootboxSettingsDatabase::GetMostRareCardLimits(int32_t id) const {
    const auto& rewards = Get(id).Rewards.CardRewards;
    // Rarity is ranked by the enum's numeric value, so reordering ECardRarity changes the result.
    // A box with no obligatory reward leaves Common here; the second loop then finds nothing and
    // the call fails naming Common.
    auto highest = ECardRarity::Common;
    for (const CardRewardSettingsVo& reward : rewards) {
        if (IsObligatory(reward) && static_cast<int32_t>(reward.Rarity) > static_cast<int32_t>(highest)) {
            highest = reward.Rarity;
        }
    }
    for (const CardRewardSettingsVo& reward : rewards) {
        if (IsObligatory(reward) && reward.Rarity == highest) return LimitsOf(reward);
    }
    ThrowContentMiss(core::Format("[{0}] Not found card reward settings with rarity:{1}",
                                  {"LootboxSettingsDatabase", NameOf(highest)}));
}

std::shared_ptr<LootboxSettingsDatabase> LootboxSettingsDatabase::ReadJson(std::string_view text) {
    auto table = ReadTable<LootboxSettingsDatabase>(text);
    // GetCheapLootbox starts from the first row.
    TableChecks("LootboxSettingsDatabase", TableName, "lootboxSettingsVo").HasRows(table->lootboxSettingsVo.size());
    return table;
}

}  // namespace tindrel
