/*
 * Answers what an upgrade costs in two steps: the row for the level, then the entry for the rarity
 * inside that row. Both steps throw on a miss, with different messages.
 */
#include "foundation/content/cards/CardsUpgradeDatabase.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/EnumNames.h"
#include "foundation/content/ReadTable.h"
#include "platform/core/Format.h"

namespace tindrel {

const CardUpgradeVo& CardsUpgradeDatabase::GetByLevel(int32_t level) const {
    const CardUpgradeVo* row = FindFirst(cardUpgradeVos, [&](const CardUpgradeVo& r) { return r.Level == level; });
    if (row == nullptr) {
        ThrowContentMiss(core::Format("[{0}] Card upgrade with level: {1} not found", {"CardsUpgradeDatabase", level}));
    }
    return *row;
}

CardUpgradePricesVo CardsUpgradeDatabase::GetPrices(int32_t level, ECardRarity rarity) const {
    // An unknown level throws from here, so the message about level and rarity below means that
    // the level exists but lacks that rarity.
    const CardUpgradeVo& row = GetByLevel(level);
    const CardUpgradeScienceCostVo* cost =
        FindFirst(row.Rarities, [&](const CardUpgradeScienceCostVo& c) { return c.Rarity == rarity; });
    if (cost == nullptr) {
        ThrowContentMiss(core::Format("[{0}] Card upgrade prices with level: {1} and rarity: {2} not found",
                                      {"CardsUpgradeDatabase", level, NameOf(rarity)}));
    }
    // Experience is shared by all rarities of a level, while Science depends on the rarity. The
    // pair is returned by value, so it stays valid after the rows are replaced.
    CardUpgradePricesVo prices;
    prices.Experience = row.Experience;
    prices.Science = cost->Science;
    return prices;
}

std::shared_ptr<CardsUpgradeDatabase> CardsUpgradeDatabase::ReadJson(std::string_view text) {
    return ReadTable<CardsUpgradeDatabase>(text);
}

}  // namespace tindrel
