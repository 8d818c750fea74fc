/*
 * Fills dependency-injection containers with content tables: a BindTable line reads one JSON asset
 * through the loader and binds the resulting object at once. Control goes from a public method to
 * a BindTable template, then to Load and the table's own ReadJson, and the shared pointer that
 * comes back is handed to the container. The methods share no state, so a table named in two of
 * them is read twice and exists as two objects. A failing asset throws out of the method, and the
 * tables listed after it are not reached.
 */
#include "foundation/content/ContentTablesInstaller.h"

#include <memory>

#include "foundation/content/cards/CardSettingsDatabase.h"
#include "foundation/content/cards/CardStyleDatabase.h"
#include "foundation/content/cards/CardsUpgradeDatabase.h"
#include "foundation/content/cards/CoachTimersDatabase.h"
#include "foundation/content/cards/JackpotDatabase.h"
#include "foundation/content/cards/LootboxSettingsDatabase.h"
#include "foundation/content/cards/LootboxesStyleDatabase.h"
#include "foundation/content/cards/ScienceExchangeDatabase.h"
#include "foundation/content/offers/InAppDatabase.h"
#include "foundation/content/economy/AuraDatabase.h"
#include "foundation/content/economy/BoxesChances.h"
#include "foundation/content/economy/BoxesSettings.h"
#include "foundation/content/economy/ChestsDatabase.h"
#include "foundation/content/economy/GameContentDatabase.h"
#include "foundation/content/economy/HangarsSettings.h"
#include "foundation/content/economy/IncomeSettings.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/content/economy/LevelLocationSettingsDatabase.h"
#include "foundation/content/economy/LevelLocationsDatabase.h"
#include "foundation/content/economy/LevelsDatabase.h"
#include "foundation/content/economy/OfflineEarningDatabase.h"
#include "foundation/content/economy/ShopDatabase.h"
#include "foundation/content/economy/SpriteUnitsDatabase.h"
#include "foundation/content/economy/UnitExperienceDatabase.h"
#include "foundation/content/offers/DependentOffersDatabase.h"
#include "foundation/content/offers/OfferSettingsDatabase.h"
#include "foundation/content/settings/DynamicLinkSettings.h"
#include "foundation/content/settings/GamePlaySettings.h"
#include "foundation/content/settings/UnitBuyTutorialSettings.h"
#include "foundation/content/tutorial/TutorialBase.h"
#include "foundation/content/tutorial/TutorialFingersDb.h"
#include "foundation/content/settings/GameSettingsDatabase.h"
#include "foundation/content/settings/IconsDatabase.h"
#include "foundation/content/settings/LeaderboardSettingDatabase.h"
#include "foundation/content/settings/ServerSettingDatabase.h"
#include "foundation/content/settings/ShopCategoryDatabase.h"
#include "foundation/content/settings/ShopIconsDatabase.h"
#include "foundation/content/settings/SocialNetworkShareSettings.h"
#include "foundation/content/settings/SoundsDatabase.h"
#include "foundation/content/settings/SpinRewardsDatabase.h"
#include "foundation/content/settings/SurveySettingsDatabase.h"
#include "foundation/content/settings/TesterDeviceIdDatabase.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/content/settings/VersionSetting.h"
#include "foundation/content/skills/BonusPowerDatabase.h"
#include "foundation/content/skills/DefaultParametersDatabase.h"
#include "foundation/content/skills/GameplayBonusesDatabase.h"
#include "foundation/content/skills/SkillsDatabase.h"
#include "foundation/content/skills/SkillsVariablesDatabase.h"
#include "foundation/content/skills/StatusGameplayBonusesDatabase.h"
#include "foundation/content/skills/StatusesDatabase.h"
#include "foundation/content/skills/StatusesMembershipDatabase.h"
#include "foundation/content/skills/StatusesMembershipViewDatabase.h"
#include "platform/di/Container.h"

namespace tindrel {

namespace {

// Binds the loaded table under Contract, so users must ask the container for the interface, not
// for Table. A call with two type arguments can match only this template, since the other one
// takes a single argument. Table must satisfy ContentTable, or Load does not compile.
template <class Contract, class Table>
void BindTable(di::Container& container, const ContentLoader& loader) {
    // Bind runs before Load, because the object of a call is evaluated before the arguments (since
    // C++17); a broken asset therefore throws when the binding has already been begun. The cast
    // pointer shares ownership with the loaded one, so the table itself is not copied.
    container.Bind<Contract>().FromInstance(std::static_pointer_cast<Contract>(loader.Load<Table>()));
}

// Binds the loaded table under its own class. A single type argument selects this template: the
// one above drops out, because its Table cannot be deduced from the container and the loader.
template <class Table>
void BindTable(di::Container& container, const ContentLoader& loader) {
    container.Bind<Table>().FromInstance(loader.Load<Table>());
}

}  // namespace

// Each table's ReadJson receives just its own text, so no line here hands data to another. The
// order decides which of several broken assets is reported: the first one listed throws and hides
// the rest until it is mended.
void ContentTablesInstaller::BindProjectTables(di::Container& container, const ContentLoader& loader) {
    BindTable<IIncomeSettings, IncomeSettings>(container, loader);
    BindTable<BoxesSettings>(container, loader);
    BindTable<BoxesChances>(container, loader);
    BindTable<IOfflineEarningDatabase, OfflineEarningDatabase>(container, loader);
    BindTable<ILevelLocationsDatabase, LevelLocationsDatabase>(container, loader);
    BindTable<ILevelLocationSettingsDatabase, LevelLocationSettingsDatabase>(container, loader);
    BindTable<IAuraDatabase, AuraDatabase>(container, loader);
    BindTable<IChestsDatabase, ChestsDatabase>(container, loader);

    // For this line CardSettingsDatabase::TableName is "cards_settings_config", so Load reads
    // <directory>/cards_settings_config.json and the result is bound as ICardSettingsDatabase.
    BindTable<ICardSettingsDatabase, CardSettingsDatabase>(container, loader);
    BindTable<ICardStyleDatabase, CardStyleDatabase>(container, loader);
    BindTable<ICardsUpgradeDatabase, CardsUpgradeDatabase>(container, loader);
    BindTable<ICoachTimersDatabase, CoachTimersDatabase>(container, loader);
    BindTable<ILootboxSettingsDatabase, LootboxSettingsDatabase>(container, loader);
    BindTable<IJackpotDatabase, JackpotDatabase>(container, loader);
    BindTable<IScienceExchangeDatabase, ScienceExchangeDatabase>(container, loader);

    BindTable<ISkillsDatabase, SkillsDatabase>(container, loader);
    BindTable<ISkillsVariablesDatabase, SkillsVariablesDatabase>(container, loader);
    BindTable<IDefaultParametersDatabase, DefaultParametersDatabase>(container, loader);
    BindTable<IGameplayBonuses, GameplayBonusesDatabase>(container, loader);
    BindTable<IStatusesMembershipDatabase, StatusesMembershipDatabase>(container, loader);
    BindTable<IStatusGameplayBonusesDatabase, StatusGameplayBonusesDatabase>(container, loader);
    BindTable<IBonusPowerDatabase, BonusPowerDatabase>(container, loader);

    BindTable<IGameSettingsDatabase, GameSettingsDatabase>(container, loader);
    // Made by its default constructor instead of BindTable, so no asset is read for it and this
    // line cannot fail on a missing or malformed file.
    container.Bind<IServerSettingDatabase>().FromInstance(std::make_shared<ServerSettingDatabase>());
    BindTable<UrlSettings>(container, loader);
    BindTable<ITesterDeviceIdDatabase, TesterDeviceIdDatabase>(container, loader);
    BindTable<ILeaderboardSettingDatabase, LeaderboardSettingDatabase>(container, loader);
    // The interface says Offers where the class says Offer; requests to the container have to use
    // the interface's spelling.
    BindTable<IOffersSettingsDatabase, OfferSettingsDatabase>(container, loader);
    BindTable<IDependentOffersDatabase, DependentOffersDatabase>(container, loader);
    BindTable<IShopCategoryDatabase, ShopCategoryDatabase>(container, loader);
    BindTable<IInAppDatabase, InAppDatabase>(container, loader);
    BindTable<ISocialNetworkShareSettings, SocialNetworkShareSettings>(container, loader);
    // The game scene shows the version too.
    BindTable<VersionSetting>(container, loader);
}

// The lines with one type argument bind the class itself, so giving such a table an interface
// later also means changing every request for it.
void ContentTablesInstaller::BindGameSceneTables(di::Container& container, const ContentLoader& loader) {
    BindTable<ItemsDatabase>(container, loader);
    BindTable<LevelsDatabase>(container, loader);
    BindTable<UnitExperienceDatabase>(container, loader);
    BindTable<HangarsSettings>(container, loader);
    BindTable<ShopDatabase>(container, loader);
    BindTable<SpriteUnitsDatabase>(container, loader);
    BindTable<IGameContentDatabase, GameContentDatabase>(container, loader);
    BindTable<ILootboxesStyleDatabase, LootboxesStyleDatabase>(container, loader);
    // This table and the membership view table are bound here, while StatusesMembershipDatabase is
    // bound by BindProjectTables; code that needs all three has to reach both sets of bindings.
    BindTable<StatusesDatabase>(container, loader);
    BindTable<StatusesMembershipViewDatabase>(container, loader);
    BindTable<GamePlaySettings>(container, loader);
    BindTable<UnitBuyTutorialSettings>(container, loader);
    BindTable<TutorialBase>(container, loader);
    BindTable<TutorialFingersDb>(container, loader);
    BindTable<IIconsDatabase, IconsDatabase>(container, loader);
    BindTable<IShopIconsDatabase, ShopIconsDatabase>(container, loader);
    BindTable<SoundsDatabase>(container, loader);
    BindTable<SpinRewardsDatabase>(container, loader);
    BindTable<ISurveySettingsDatabase, SurveySettingsDatabase>(container, loader);
}

// Both tables are also bound by BindProjectTables. This call loads them again, so the container
// given here gets its own objects, and a change made to one copy does not show in the other.
void ContentTablesInstaller::BindMenuTables(di::Container& container, const ContentLoader& loader) {
    BindTable<UrlSettings>(container, loader);
    BindTable<VersionSetting>(container, loader);
}

// Reads the asset anew on each call, since neither the loader nor this class keeps a table after
// handing it over.
void ContentTablesInstaller::BindDynamicLinkTables(di::Container& container, const ContentLoader& loader) {
    BindTable<IDynamicLinkSettings, DynamicLinkSettings>(container, loader);
}

}  // namespace tindrel
