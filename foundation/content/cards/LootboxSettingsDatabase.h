/*
 * Owns the lootbox rows behind the lookup interface. They come in from JSON through ReadJson,
 * which also makes sure there is at least one, or through the setter, which takes them as given.
 * References returned by the lookups point into these rows, so they must not be kept across a call
 * to the setter; the limits and chances are built anew and returned by value.
 */
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/content/cards/ILootboxSettingsDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Reading refuses a text without lootboxes: GetCheapLootbox starts from the first.
class LootboxSettingsDatabase final : public ILootboxSettingsDatabase {
public:
    static constexpr std::string_view TableName = "lootbox_settings_config";
    static std::shared_ptr<LootboxSettingsDatabase> ReadJson(std::string_view text);

    const std::vector<LootboxSettingsVo>& LootboxSettingsVos() const override { return lootboxSettingsVo; }
    // Takes over the given vector and drops the old rows; an empty one is accepted.
    void SetLootboxSettingsVos(std::vector<LootboxSettingsVo> rows) override { lootboxSettingsVo = std::move(rows); }
    const LootboxSettingsVo& Get(int32_t id) const override;
    const LootboxSettingsVo& GetCheapLootbox() const override;
    const ScienceRewardSettingsVo& GetScienceReward(int32_t id) const override;
    CardRewardLimitsVo GetSummaryObligatoryCardLimits(int32_t id) const override;
    std::vector<RarityCardRewardLimitsVo> GetObligatoryCardLimits(
        int32_t id, const std::vector<ECardRarity>& excludedRarities = {}) const override;
    std::vector<RarityCardRewardChanceVo> GetPossibleCardChances(
        int32_t id, const std::vector<ECardRarity>& excludedRarities = {}) const override;
    RarityCardRewardLimitsVo GetMostRareCardLimits(int32_t id) const override;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("lootboxSettingsVo", &LootboxSettingsDatabase::lootboxSettingsVo));
    }

private:
    std::vector<LootboxSettingsVo> lootboxSettingsVo;
};

}  // namespace tindrel
