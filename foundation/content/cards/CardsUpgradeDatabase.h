/*
 * Stores the upgrade rows, one list with the costs by rarity nested in each row, filled through
 * JsonFields or swapped whole by the setter.
 */
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/content/cards/ICardsUpgradeDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The card upgrade table, read from its JSON.
class CardsUpgradeDatabase final : public ICardsUpgradeDatabase {
public:
    static constexpr std::string_view TableName = "cards_upgrade_config";
    static std::shared_ptr<CardsUpgradeDatabase> ReadJson(std::string_view text);

    const std::vector<CardUpgradeVo>& CardUpgradeVos() const override { return cardUpgradeVos; }
    void SetCardUpgradeVos(std::vector<CardUpgradeVo> rows) override { cardUpgradeVos = std::move(rows); }
    // The reference points into cardUpgradeVos and dies when SetCardUpgradeVos replaces the rows;
    // GetPrices returns a copy and has no such limit.
    const CardUpgradeVo& GetByLevel(int32_t level) const override;
    CardUpgradePricesVo GetPrices(int32_t level, ECardRarity rarity) const override;

    // Static and constexpr, so the list of fields is available without a table object.
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("cardUpgradeVos", &CardsUpgradeDatabase::cardUpgradeVos));
    }

private:
    std::vector<CardUpgradeVo> cardUpgradeVos;
};

}  // namespace tindrel
