/*
 * Turns a config kind into its name by using the enum's number as an index into a fixed list, so
 * the names must stand in the backend's number order.
 */
#include "foundation/remoteconfig/EConfigType.h"

#include <array>
#include <string>

namespace tindrel {

std::string ToString(EConfigType type) {
    static constexpr std::array<std::string_view, 22> names = {
        "Auras",           "GameSettings",  "InApps",         "Leaderboard",      "Memebership", "MergeBonus",
        "MergeChest",      "OfflineEarning", "Products",      "Valtor",           "OfferSettings", "ShopCategories",
        "LootboxSettings", "CardsSettings", "BonusPower",     "CardsUpgrades",    "CoachTimers", "Skills",
        "SkillVariables",  "SciencePurchases", "DependentOffers", "SkillPurchase",
    };
    const auto index = static_cast<int32_t>(type);
    // Checked while still signed: 9 gives "Valtor", while -1 and 22 fall through and come back as
    // "-1" and "22".
    if (index >= 0 && index < static_cast<int32_t>(names.size())) return std::string(names[static_cast<size_t>(index)]);
    return std::to_string(index);
}

}  // namespace tindrel
