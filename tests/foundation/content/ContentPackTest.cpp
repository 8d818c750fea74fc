/*
 * Loads the content directory of the source tree through the installers and follows the references
 * from table to table, usually by running a throwing look-up inside EXPECT_NO_THROW. The fixture
 * binds tables into project, its child game, and menu; game also finds what is bound in project.
 * Skill references need two tables at once, a skill row and a variables row joined by id and
 * level. Other tests rebind the skills from a downloaded text, load from a fixture directory whose
 * assets must fail, and compare product, icon and text names with the pack.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "foundation/content/ContentTablesInstaller.h"
#include "foundation/content/cards/CardSettingsDatabase.h"
#include "foundation/content/cards/CardStyleDatabase.h"
#include "foundation/content/cards/CardsUpgradeDatabase.h"
#include "foundation/content/cards/CoachTimersDatabase.h"
#include "foundation/content/cards/LootboxSettingsDatabase.h"
#include "foundation/content/cards/LootboxesStyleDatabase.h"
#include "foundation/content/economy/BoxesChances.h"
#include "foundation/content/economy/BoxesSettings.h"
#include "foundation/content/economy/GameContentDatabase.h"
#include "foundation/content/economy/HangarsSettings.h"
#include "foundation/content/economy/IncomeSettings.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/content/economy/LevelLocationSettingsDatabase.h"
#include "foundation/content/economy/LevelLocationsDatabase.h"
#include "foundation/content/economy/LevelsDatabase.h"
#include "foundation/content/economy/ShopDatabase.h"
#include "foundation/content/economy/SpriteUnitsDatabase.h"
#include "foundation/content/economy/UnitExperienceDatabase.h"
#include "foundation/content/offers/DependentOffersDatabase.h"
#include "foundation/content/offers/InAppDatabase.h"
#include "foundation/content/offers/OfferSettingsDatabase.h"
#include "foundation/content/settings/GameSettingsDatabase.h"
#include "foundation/content/settings/IconsDatabase.h"
#include "foundation/content/settings/SpinRewardsDatabase.h"
#include "foundation/content/settings/SurveySettingsDatabase.h"
#include "foundation/content/skills/DefaultParametersDatabase.h"
#include "foundation/content/skills/GameplayBonusesDatabase.h"
#include "foundation/content/skills/SkillsDatabase.h"
#include "foundation/content/skills/SkillsVariablesDatabase.h"
#include "foundation/content/skills/StatusGameplayBonusesDatabase.h"
#include "foundation/content/skills/StatusesDatabase.h"
#include "foundation/content/skills/StatusesMembershipDatabase.h"
#include "foundation/content/skills/StatusesMembershipViewDatabase.h"
#include "foundation/content/skills/ValtorValuesDatabase.h"
#include "foundation/records/StatusType.h"
#include "foundation/remoteconfig/ConfigRebinding.h"
#include "foundation/remoteconfig/RemoteConfigsRepository.h"
#include "foundation/remoteconfig/RemoteConfigsService.h"
#include "platform/core/Exceptions.h"
#include "platform/di/Container.h"
#include "platform/json/JsonText.h"

// The demo pack as the game loads it: every table parses, and every row that
// names another table's row finds it. Checks no value beyond that.
namespace tindrel {
namespace {

// Gives each test fresh containers, so a binding added by one test, such as the remote config
// services, cannot reach another.
class ContentPackTest : public ::testing::Test {
protected:
    // The initializers run in the order of the members below, so project exists before game asks
    // it for a child.
    ContentPackTest() : loader(std::string(TINDREL_SOURCE_DIR) + "/content"), game(project.CreateChild()) {
        ContentTablesInstaller::BindProjectTables(project, loader);
        ContentTablesInstaller::BindGameSceneTables(game, loader);
        ContentTablesInstaller::BindMenuTables(menu, loader);
        ContentTablesInstaller::BindDynamicLinkTables(project, loader);
    }

    // Declared first and so destroyed last, after the containers whose tables were bound with it.
    ContentLoader loader;
    di::Container project;
    // A reference, because the child comes from project; it has to be declared after it.
    di::Container& game;
    di::Container menu;
};

// This table is loaded straight from the loader instead of through a container, so the fixture's
// bindings do not cover it.
TEST_F(ContentPackTest, UnboundTablesParseToo) { EXPECT_NO_THROW(loader.Load<ValtorValuesDatabase>()); }

TEST_F(ContentPackTest, UnitsLevelsAndBoardReferToExistingRows) {
    auto items = game.Resolve<ItemsDatabase>();
    // An empty table would let the loop below pass without checking anything, so the test stops
    // here in that case.
    ASSERT_FALSE(items->GetItems().empty());
    auto sprites = game.Resolve<SpriteUnitsDatabase>();
    auto experience = game.Resolve<UnitExperienceDatabase>();
    auto boxes = project.Resolve<BoxesSettings>();
    auto shop = game.Resolve<ShopDatabase>();
    for (const auto& item : items->GetItems()) {
        // Adds the item's name to each failure in this pass of the loop.
        SCOPED_TRACE(item->Name);
        // UpgradeLevel is looked up as an item level. This holds for the top item too, so its
        // UpgradeLevel must also name a level that has a row.
        EXPECT_NO_THROW(items->GetByLevel(item->UpgradeLevel));
        EXPECT_NO_THROW(sprites->GetModel(item->Level));
        EXPECT_NO_THROW(experience->GetExperience(item->Level));
        EXPECT_NO_THROW(boxes->GetBox(item->Level));
        // A dropped box opens into the model whose id the drop rule gives.
        const int32_t base = boxes->GetBox(item->Level).DropBox;
        EXPECT_NO_THROW(items->Get(base));
        for (BoxType type : {BoxType::Simple, BoxType::Store, BoxType::Gold}) {
            const BoxChanceVo& chance = project.Resolve<BoxesChances>()->GetBoxChance(type);
            // Here the chance's two box levels are offsets added to the base id. With a base of 1
            // and a LowBoxLevel of 3 the candidate is id 4.
            for (int32_t candidate : {base + chance.LowBoxLevel, base + chance.HighBoxLevel}) {
                // A candidate that is not below the item's own level is skipped. Id 4 from the
                // example is looked up for an item of level 5, but not for one of level 4.
                if (candidate < item->Level) {
                    EXPECT_NO_THROW(items->Get(candidate)) << candidate;
                }
            }
        }
        EXPECT_NO_THROW(shop->GetItems(item->Name));
        EXPECT_EQ(items->Get(item->Id), item);  // ids are unique
    }
    // The opposite direction: every item named in a shop row's statuses must exist, just as every
    // item had to have a shop entry above.
    for (const ShopItem& row : shop->ShopItems()) {
        for (const ItemStatus& status : row.ItemStatuses) EXPECT_NO_THROW(items->GetByName(status.Name)) << status.Name;
    }
    for (BoxType type : {BoxType::Simple, BoxType::Store, BoxType::Gold}) {
        const BoxChanceVo& chance = project.Resolve<BoxesChances>()->GetBoxChance(type);
        // The same two fields are read here as item levels in their own right, not as offsets from
        // a base id, so the pack has to satisfy both readings.
        EXPECT_NO_THROW(items->GetByLevel(chance.LowBoxLevel));
        EXPECT_NO_THROW(items->GetByLevel(chance.HighBoxLevel));
    }

    auto levels = game.Resolve<LevelsDatabase>();
    auto hangars = game.Resolve<HangarsSettings>();
    auto income = project.Resolve<IIncomeSettings>();
    for (const LevelModel& level : levels->Levels()) {
        EXPECT_NO_THROW(income->GetPlaces(level.Level)) << level.Level;
        EXPECT_LE(income->GetPlaces(level.Level), income->MaxPlaces());
        // HangarsSettings does not throw for a level beyond its table but returns the last row, so
        // EXPECT_NO_THROW would prove nothing. Comparing the returned row's Level shows that the
        // level has a row of its own.
        EXPECT_EQ(hangars->Get(level.Level).Level, level.Level);
    }
    auto locations = project.Resolve<ILevelLocationsDatabase>();
    for (const LocationVo& location : locations->GetLocations()) {
        EXPECT_NO_THROW(project.Resolve<ILevelLocationSettingsDatabase>()->GetLocationSettingById(location.Id));
        // A location's Condition is an item level, so some item must have it.
        EXPECT_NO_THROW(items->GetByLevel(location.Condition)) << location.Name;
    }
    auto content = game.Resolve<IGameContentDatabase>();
    for (const GameContentVo& row : content->Contents()) EXPECT_NO_THROW(items->GetByLevel(row.UnitLevel));
}

TEST_F(ContentPackTest, CardsLootboxesAndSkillsReferToExistingRows) {
    auto cards = project.Resolve<ICardSettingsDatabase>();
    auto styles = project.Resolve<ICardStyleDatabase>();
    auto upgrades = project.Resolve<ICardsUpgradeDatabase>();
    auto timers = project.Resolve<ICoachTimersDatabase>();
    // The cast gives access to the rows of the concrete table. It is not checked at run time, so
    // it relies on the interface being bound to SkillsVariablesDatabase.
    auto variables = std::static_pointer_cast<SkillsVariablesDatabase>(project.Resolve<ISkillsVariablesDatabase>());
    std::set<std::pair<int32_t, int32_t>> skillLevels;
    // Collects the id and level pairs once, so that the many skill checks below are set look-ups
    // instead of repeated walks through the rows.
    for (const SkillVariablesVo& row : variables->Variables()) skillLevels.emplace(row.SkillId(), row.Level());
    auto skills = project.Resolve<ISkillsDatabase>();
    // Turns the throwing look-up into a yes or no, so callers can use EXPECT_TRUE with their own
    // message. Only core::Exception counts as a miss; another exception type leaves the helper and
    // fails the test.
    auto hasSkillRow = [&](int32_t id, int32_t level) {
        try {
            skills->Get(id, level);
            return true;
        } catch (const core::Exception&) {
            return false;
        }
    };
    // A skill counts as present only when both its variables row and its skill row exist for that
    // level.
    auto hasSkill = [&](int32_t id, int32_t level) { return skillLevels.contains({id, level}) && hasSkillRow(id, level); };

    for (const CardSettingsVo& card : cards->CardSettingsVos()) {
        SCOPED_TRACE(card.Name);
        EXPECT_NO_THROW(styles->GetByCardId(card.Id));
        EXPECT_NO_THROW(styles->GetByRarity(card.Rarity));
        for (int32_t level = 1; level <= card.MaxLevel; ++level) {
            EXPECT_TRUE(hasSkill(card.SkillId, level)) << level;
            // Prices belong to the level being reached, and a card starts at 1. A card with
            // MaxLevel 3 needs skills for levels 1, 2 and 3 but prices only for 2 and 3.
            if (level > 1) {
                EXPECT_NO_THROW(upgrades->GetPrices(level, card.Rarity));
            }
            // Only Coach cards have timers, and they need one for each level, the first included.
            if (card.Type == ECardType::Coach) {
                EXPECT_NO_THROW(timers->GetByLevel(card.Id, level));
            }
        }
    }
    // Checked the other way as well, so that no timer row is left for a card that does not exist.
    for (const CoachTimersVo& row : timers->CoachTimersVos()) EXPECT_NO_THROW(cards->Get(row.CardId));

    auto lootboxes = project.Resolve<ILootboxSettingsDatabase>();
    auto lootboxStyles = game.Resolve<ILootboxesStyleDatabase>();
    for (const LootboxSettingsVo& lootbox : lootboxes->LootboxSettingsVos()) {
        EXPECT_NO_THROW(lootboxStyles->GetLootboxStyle(lootbox.Id));
        // This look-up throws for a lootbox without an obligatory card reward, so each lootbox in
        // the pack needs at least one.
        EXPECT_NO_THROW(lootboxes->GetMostRareCardLimits(lootbox.Id));
    }
    // The types are written out by hand, so a reward type added to the enum is not covered until
    // it is added here.
    for (auto type : {ELootboxRewardType::Science, ELootboxRewardType::Hard, ELootboxRewardType::Card,
                      ELootboxRewardType::Jackpot}) {
        EXPECT_NO_THROW(lootboxStyles->GetLootboxRewardStyle(type));
    }

    auto bonuses = project.Resolve<IGameplayBonuses>();
    auto icons = game.Resolve<IIconsDatabase>();
    for (const MewBonusTypeVo& reward : bonuses->MewBonus().MewBonusTypes) {
        EXPECT_TRUE(hasSkill(reward.SkillId, reward.FreeSkillLevel)) << reward.Key;
        EXPECT_TRUE(hasSkill(reward.SkillId, reward.PaidSkillLevel)) << reward.Key;
        EXPECT_NO_THROW(icons->Get(reward.Icon));
    }
    const SpeedBonusVo& speed = bonuses->SpeedBonus();
    // One skill serves the free, paid and tutorial bonus, and differs only by its level.
    for (int32_t level : {speed.SpeedBonusFreeSkillLevel, speed.SpeedBonusPaidSkillLevel, speed.SpeedBonusTutorialSkillLevel}) {
        EXPECT_TRUE(hasSkill(speed.SpeedBonusSkillId, level)) << level;
    }

    auto memberships = project.Resolve<IStatusesMembershipDatabase>();
    auto statusBonuses = project.Resolve<IStatusGameplayBonusesDatabase>();
    for (const StatusMembershipVo& status : memberships->Statuses()) {
        EXPECT_NO_THROW(game.Resolve<StatusesDatabase>()->GetStatus(status.Id));
        EXPECT_NO_THROW(game.Resolve<StatusesMembershipViewDatabase>()->GetModel(status.Id));
        const StatusGameplayBonusVo& bonus = statusBonuses->GetById(status.Id);
        // The bonus row's Id doubles as the skill level: a row with Id 4 needs level 4 of both its
        // skills. Adding a status therefore means adding a level to each of these skills.
        EXPECT_TRUE(hasSkill(bonus.OfflineEarningSkillId, bonus.Id));
        EXPECT_TRUE(hasSkill(bonus.IncomeUnitSkillId, bonus.Id));
    }

    auto wheel = game.Resolve<SpinRewardsDatabase>();
    for (const SpinRewardsListVo& list : wheel->Settings) {
        for (const SpinRewardVo& reward : list.Rewards) {
            // ItemId is only meaningful for item rewards, where it is a lootbox id.
            if (reward.IsItem) {
                EXPECT_NO_THROW(lootboxes->Get(reward.ItemId)) << reward.Key;
            }
            // A SkillId of 0 marks a reward without a skill, so it is not looked up. The icon
            // below is required for every reward.
            if (reward.SkillId != 0) {
                EXPECT_TRUE(hasSkill(reward.SkillId, reward.SkillLevel)) << reward.Key;
            }
            EXPECT_NO_THROW(icons->Get(reward.Icon));
        }
    }
}

TEST_F(ContentPackTest, SkillsFindTheirVariablesAndEveryParameterHasADefault) {
    auto skills = std::static_pointer_cast<SkillsDatabase>(project.Resolve<ISkillsDatabase>());
    auto variables = std::static_pointer_cast<SkillsVariablesDatabase>(project.Resolve<ISkillsVariablesDatabase>());
    ASSERT_FALSE(skills->Skills().empty());
    for (const SkillVo& skill : skills->Skills()) {
        SCOPED_TRACE(skill.Name() + " level " + std::to_string(skill.Level()));
        // Get returns the first row with this id and level, so a duplicate further down would
        // yield the earlier row's address and fail here.
        EXPECT_EQ(&skills->Get(skill.Id(), skill.Level()), &skill);  // no row is shadowed by an earlier one
        // Every strategy but the plain and the auto-merge ones reads its numbers from the variables.
        const bool readsVariables = skill.SkillStrategy() != ESkillStrategy::Default &&
                                    skill.SkillStrategy() != ESkillStrategy::AutoMerge;
        if (readsVariables) {
            // Id and level must match in the same variables row; a row for another level of the
            // skill is not enough.
            const bool found = std::any_of(variables->Variables().begin(), variables->Variables().end(),
                                           [&](const SkillVariablesVo& row) {
                                               return row.SkillId() == skill.Id() && row.Level() == skill.Level();
                                           });
            EXPECT_TRUE(found);
        }
    }
    // The parameters are created from their defaults at start, one per type.
    auto defaults = project.Resolve<IDefaultParametersDatabase>();
    // Walks the enum by number, so it covers every type only while the values run from 0 without
    // gaps and AdditionalHangars stays the last one.
    for (int32_t type = 0; type <= static_cast<int32_t>(EParameterType::AdditionalHangars); ++type) {
        EXPECT_NO_THROW(defaults->GetDefaultParameter(static_cast<EParameterType>(type))) << type;
    }
    // The membership screen shows the first delta of each status skill.
    auto statusBonuses = project.Resolve<IStatusGameplayBonusesDatabase>();
    for (const StatusMembershipVo& status : project.Resolve<IStatusesMembershipDatabase>()->Statuses()) {
        const StatusGameplayBonusVo& bonus = statusBonuses->GetById(status.Id);
        for (int32_t id : {bonus.OfflineEarningSkillId, bonus.IncomeUnitSkillId}) {
            // The skill level is again the bonus row's Id. An empty list would leave no first
            // delta to show.
            EXPECT_FALSE(skills->Get(id, bonus.Id).ParametersVo().empty()) << id;
        }
    }
    for (const OfferSettingsVo& offer : project.Resolve<IOffersSettingsDatabase>()->OfferSettingsVos()) {
        for (const OfferItemVo& item : offer.Items) {
            // The skill fields of an offer item are read only for this item type, so other items
            // are not held to them.
            if (item.ItemType == EItemType::PermanentSkill) {
                EXPECT_NO_THROW(skills->Get(item.ItemSkillId, item.ItemSkillLevel)) << offer.Key;
            }
        }
    }
}

// Every replaceable table of the pack can be rebound from a downloaded text; the skills
// table is replaced in the game scene and the project keeps its built-in rows.
TEST_F(ContentPackTest, DownloadedSkillsReplaceThePackInTheGameScene) {
    auto repository = std::make_shared<RemoteConfigsRepository>();
    // The test keeps its own pointer to the bound repository, so the text added below is what the
    // service's side sees.
    project.Bind<IRemoteConfigsRepository>().FromInstance(repository);
    project.Bind<IRemoteConfigsService>().To<RemoteConfigsService>();
    // The text has to be in the repository before BindConfigs runs. Its key is the config type as
    // a number.
    repository->Add(static_cast<int32_t>(EConfigType::Skills),
                    R"({"skills":[{"id":900,"skillName":"downloaded","level":1,"skillStrategy":0}]})");
    // Resolved before the rebinding, to have the original table to compare with afterwards.
    auto builtIn = project.Resolve<ISkillsDatabase>();

    ConfigRebinding::BindConfigs(game, true);
    auto downloaded = game.Resolve<ISkillsDatabase>();
    EXPECT_NE(downloaded, builtIn);
    // The skill parsed from the downloaded text is now the one the game scene finds.
    EXPECT_EQ(downloaded->Get(900, 1).Name(), "downloaded");
    EXPECT_THROW(downloaded->Get(601, 1), core::Exception);  // the text replaces the rows, it adds none
    // The rebinding touched only the child: project still hands out the very same table object.
    EXPECT_EQ(project.Resolve<ISkillsDatabase>(), builtIn);
    // Nothing was downloaded for this table, so the child still reaches the parent's instance.
    EXPECT_EQ(game.Resolve<IDefaultParametersDatabase>(), project.Resolve<IDefaultParametersDatabase>());
}

TEST_F(ContentPackTest, OffersAndSecretsAreConsistent) {
    auto offers = project.Resolve<IOffersSettingsDatabase>();
    auto dependent = project.Resolve<IDependentOffersDatabase>();
    for (const DependentOffersVo& row : dependent->GetDependentOffersExchanges()) {
        // An offer that depends on another must carry the flag itself, while the offer it depends
        // on only has to exist.
        EXPECT_TRUE(offers->GetOfferByKey(row.OfferKey).IsDependent);
        EXPECT_NO_THROW(offers->GetOfferByKey(row.DependsOn));
    }
    for (const OfferSettingsVo& offer : offers->OfferSettingsVos()) {
        for (const OfferItemVo& item : offer.Items) {
            // LootboxId is checked only for lootbox items; skill items of the same offers are
            // followed in the skills test.
            if (item.ItemType == EItemType::Lootbox) {
                EXPECT_NO_THROW(project.Resolve<ILootboxSettingsDatabase>()->Get(item.LootboxId));
            }
        }
    }
    // Survey keys are secrets: the committed pack never carries them.
    const SurveysSettingsVo& survey = game.Resolve<ISurveySettingsDatabase>()->SurveysSettings();
    EXPECT_TRUE(survey.OfferToroAppId.empty());
    EXPECT_TRUE(survey.OfferToroSecretKey.empty());
    EXPECT_TRUE(survey.TheoremReachApiKey.empty());
}

// The deposit gate compares the server's membership id (the status type plus
// one) with its setting, and its refusal names the gold status.
TEST_F(ContentPackTest, TheDepositGateIsTheGoldMembership) {
    // The gate holds a membership id and not a raw status type, hence the plus one. Changing the
    // order of StatusType would shift the expected number.
    EXPECT_EQ(project.Resolve<IGameSettingsDatabase>()->GameSetting().NeedStatusForDeposit,
              static_cast<int32_t>(StatusType::Gold) + 1);
}

TEST(ContentLoaderTest, MissingOrUnfitAssetNamesTheFile) {
    ContentLoader loader(std::string(TINDREL_SOURCE_DIR) + "/tests/fixtures/content");
    // The message matters here, not just the throw, so the exception is caught by hand.
    // ADD_FAILURE reports the case where nothing was thrown.
    try {
        loader.Load<ItemsDatabase>();
        ADD_FAILURE() << "expected a failure";
    } catch (const std::exception& error) {
        // Two separate fragments are searched for, so whatever stands between them, such as a
        // directory that differs by checkout, does not matter.
        EXPECT_NE(std::string(error.what()).find("[ContentLoader] Content asset "), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("items_config.json is not valid"), std::string::npos);
    }
    // A second table loaded from the same directory must also fail, this time with the project's
    // own exception type.
    EXPECT_THROW(loader.Load<LevelsDatabase>(), core::Exception);
}

}  // namespace
}  // namespace tindrel

namespace tindrel {
namespace {

// The in-app shop names its store products, icons and texts by key; each one
// the demo pack and the shop's code name resolves.
TEST_F(ContentPackTest, TheInAppShopFindsEveryProductIconAndTextItNames) {
    auto catalogue = project.Resolve<IInAppDatabase>();
    auto icons = game.Resolve<IIconsDatabase>();
    ASSERT_FALSE(catalogue->GetItems().empty());
    for (const InAppItem& pack : catalogue->GetItems()) {
        // The reverse look-up has to work as well: from the product id of a pack back to its key.
        EXPECT_NO_THROW(catalogue->GetProductKeyById(pack.ProductId)) << pack.ProductId;
        EXPECT_NO_THROW(icons->Get(pack.Icon)) << pack.Icon;
    }
    // A membership's product is keyed by its type's name, inactive rows included.
    const char* typeNames[] = {"SilverTrial", "Standart", "Silver", "Gold", "Platinum", "WeeklySilver"};
    for (const StatusMembershipVo& status : project.Resolve<IStatusesMembershipDatabase>()->Statuses()) {
        const auto type = static_cast<size_t>(status.Type);
        // Must come before the indexing. ASSERT leaves the test, so the array is never read past
        // its end; a negative type is caught too, because the cast to size_t makes it huge.
        ASSERT_LT(type, std::size(typeNames));
        EXPECT_NO_THROW(catalogue->GetProductIdByKey(typeNames[type])) << status.Name;
        // The backend numbers a status by its type plus one, and so do the tables.
        EXPECT_EQ(status.Id, static_cast<int32_t>(type) + 1) << status.Name;
    }
    // These two icons are named directly in the list here and not by a table row, so the loops
    // above would not notice if they were gone.
    for (const char* icon : {"MemberOfflineEarningBonus", "MemberIncomeBonus"}) EXPECT_NO_THROW(icons->Get(icon));

    std::ifstream file(std::string(TINDREL_SOURCE_DIR) + "/content/localization_config.json");
    // The empty braces stand for a default-made iterator, which marks the end of the stream, so
    // the whole file is read into one string before parsing.
    const json::Json table = json::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
    std::set<std::string> keys;
    for (const json::Json& key : table.at("Keys")) keys.insert(key.at("Name").get<std::string>());
    // Keys are compared as exact text, so Ui.MemberShip.Upgrade, with its capital S, must be
    // spelled the same way in the pack. Only the key's presence is checked, not its translations.
    for (const char* key :
         {"Ui.Membership.BestValue", "Ui.Membership.Now", "Ui.Membership.Total", "Ui.Membership.SoldOut",
          "Ui.Membership.Left", "Ui.Button.AlreadyHave", "Ui.Membership.MenuNow", "Ui.Membership.MenuDailyRewards",
          "Ui.Membership.OfflineBonus", "Ui.Membership.CatEarningBonus", "Ui.Membership.DailyRewards",
          "Ui.OfferMembership.Header", "Ui.OfferMembership.Content", "Ui.OfferRegister.Header",
          "Ui.OfferRegister.Content", "Ui.MemberShip.Upgrade", "Lootbox.Description.FreeCapsule",
          "Lootbox.Description.Reward", "Ui.Button.OpenLootbox", "Ui.Lootbox.NotReady"}) {
        EXPECT_TRUE(keys.count(key)) << key;
    }
}

}  // namespace
}  // namespace tindrel
