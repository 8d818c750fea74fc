/*
 * Points the game container's content contracts at their downloaded versions. Each call goes
 * through Rebind, which resolves the instance bound at that moment, keeps it as the fallback and
 * puts a factory method in its place; the factory's Create runs when the contract is next
 * resolved, not here. The built-in tables therefore have to be bound before BindConfigs runs. With
 * downloads off, the server settings are the one contract that changes.
 */
#include "foundation/remoteconfig/ConfigRebinding.h"

#include "foundation/content/cards/CardSettingsDatabase.h"
#include "foundation/content/cards/LootboxSettingsDatabase.h"
#include "foundation/content/cards/ScienceExchangeDatabase.h"
#include "foundation/content/economy/AuraDatabase.h"
#include "foundation/content/economy/ChestsDatabase.h"
#include "foundation/content/economy/OfflineEarningDatabase.h"
#include "foundation/content/offers/DependentOffersDatabase.h"
#include "foundation/content/offers/OfferSettingsDatabase.h"
#include "foundation/content/settings/GameSettingsDatabase.h"
#include "foundation/content/settings/LeaderboardSettingDatabase.h"
#include "foundation/content/settings/ServerSettingDatabase.h"
#include "foundation/content/settings/ShopCategoryDatabase.h"
#include "foundation/content/skills/GameplayBonusesDatabase.h"
#include "foundation/content/skills/SkillsDatabase.h"
#include "foundation/content/skills/SkillsVariablesDatabase.h"
#include "platform/core/Log.h"

namespace tindrel {

// On a second run the fallback is no longer the built-in table: Rebind would resolve the first
// run's result and keep that instead.
void ConfigRebinding::BindConfigs(di::Container& gameContainer, bool configsDownload) {
    if (configsDownload) {
        // The in-app products table (InApps, 2) belongs to monetisation, whose
        // installer rebinds it with RebindTable.
        RebindTable<IGameplayBonuses, GameplayBonusesDatabase>(gameContainer, EConfigType::MergeBonus);
        RebindTable<ILeaderboardSettingDatabase, LeaderboardSettingDatabase>(gameContainer, EConfigType::Leaderboard);
        RebindTable<IOfflineEarningDatabase, OfflineEarningDatabase>(gameContainer, EConfigType::OfflineEarning);
        RebindTable<IAuraDatabase, AuraDatabase>(gameContainer, EConfigType::Auras);
        RebindTable<IChestsDatabase, ChestsDatabase>(gameContainer, EConfigType::MergeChest);
    }
    // Stands outside the download check so that it runs for both values of the flag. The server
    // settings are a plain record, hence RebindRecord and its ConfigFactory rather than the
    // content-table factory.
    RebindRecord<IServerSettingDatabase, ServerSettingDatabase>(gameContainer, EConfigType::Valtor);
    if (!configsDownload) return;
    RebindTable<IShopCategoryDatabase, ShopCategoryDatabase>(gameContainer, EConfigType::ShopCategories);
    RebindTable<IGameSettingsDatabase, GameSettingsDatabase>(gameContainer, EConfigType::GameSettings);
    RebindTable<IOffersSettingsDatabase, OfferSettingsDatabase>(gameContainer, EConfigType::OfferSettings);
    RebindTable<ICardSettingsDatabase, CardSettingsDatabase>(gameContainer, EConfigType::CardsSettings);
    RebindTable<ILootboxSettingsDatabase, LootboxSettingsDatabase>(gameContainer, EConfigType::LootboxSettings);
    RebindTable<IScienceExchangeDatabase, ScienceExchangeDatabase>(gameContainer, EConfigType::SciencePurchases);
    RebindTable<IDependentOffersDatabase, DependentOffersDatabase>(gameContainer, EConfigType::DependentOffers);
    RebindTable<ISkillsDatabase, SkillsDatabase>(gameContainer, EConfigType::Skills);
    RebindTable<ISkillsVariablesDatabase, SkillsVariablesDatabase>(gameContainer, EConfigType::SkillVariables);
    // Reports that the bindings are in place, not that a downloaded text was used; a missing or
    // unfit text is met later, on resolution.
    core::Log::Info("GameInstaller", "Configs rebinded");
}

}  // namespace tindrel
