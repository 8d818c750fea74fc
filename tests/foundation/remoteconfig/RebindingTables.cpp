// The tables the rebinding test binds only so that every replaceable contract resolves.

#include <memory>

#include "foundation/content/cards/CardSettingsDatabase.h"
#include "foundation/content/cards/LootboxSettingsDatabase.h"
#include "foundation/content/cards/ScienceExchangeDatabase.h"
#include "foundation/content/economy/OfflineEarningDatabase.h"
#include "foundation/content/offers/DependentOffersDatabase.h"
#include "foundation/content/offers/OfferSettingsDatabase.h"
#include "foundation/content/settings/GameSettingsDatabase.h"
#include "foundation/content/settings/LeaderboardSettingDatabase.h"
#include "foundation/content/settings/ShopCategoryDatabase.h"
#include "foundation/content/skills/GameplayBonusesDatabase.h"
#include "foundation/content/skills/SkillsDatabase.h"
#include "platform/di/Container.h"

namespace tindrel::testing {

// Binds eleven contracts in the project container, the parent of the game scene's. The rebinding
// fixture calls this last in its constructor, after binding auras, chests, skill variables and
// server settings itself, so those four must not be bound here as well. A newly replaceable
// contract needs a binding here or in the fixture, or resolving it fails. The test declares this
// function itself, without a header, so a changed signature has to be changed there too, or
// linking fails.
void BindOtherReplaceableTables(di::Container& project) {
    project.Bind<IGameplayBonuses>().To<GameplayBonusesDatabase>();
    project.Bind<ILeaderboardSettingDatabase>().To<LeaderboardSettingDatabase>();
    project.Bind<IOfflineEarningDatabase>().To<OfflineEarningDatabase>();
    project.Bind<IShopCategoryDatabase>().To<ShopCategoryDatabase>();
    project.Bind<IGameSettingsDatabase>().To<GameSettingsDatabase>();
    project.Bind<IOffersSettingsDatabase>().To<OfferSettingsDatabase>();
    project.Bind<ICardSettingsDatabase>().To<CardSettingsDatabase>();
    project.Bind<ILootboxSettingsDatabase>().To<LootboxSettingsDatabase>();
    project.Bind<IScienceExchangeDatabase>().To<ScienceExchangeDatabase>();
    project.Bind<IDependentOffersDatabase>().To<DependentOffersDatabase>();
    project.Bind<ISkillsDatabase>().To<SkillsDatabase>();
}

}  // namespace tindrel::testing
