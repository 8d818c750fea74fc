/*
 * Checks the card, lootbox and science tables against inline JSON, covering both the row found and
 * the exact text of a miss. Single-row look-ups take the first match in file order, so several
 * fixtures hold a second row with the same key and other values. The lootbox tests go further and
 * cover values calculated from reward rows: card limits, drop chances and the cheapest box. They
 * share kLootboxes, whose three boxes each exercise a different reward mix.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/content/cards/CardSettingsDatabase.h"
#include "foundation/content/cards/CardStyleDatabase.h"
#include "foundation/content/cards/CardsUpgradeDatabase.h"
#include "foundation/content/cards/CoachTimersDatabase.h"
#include "foundation/content/cards/LootboxSettingsDatabase.h"
#include "foundation/content/cards/LootboxesStyleDatabase.h"
#include "foundation/content/cards/ScienceExchangeDatabase.h"
#include "tests/foundation/content/TableTesting.h"

namespace tindrel {
namespace {

using testing::ExpectFailure;
using testing::TableFrom;

TEST(CardTablesTest, CardSettingsAndStylesFindTheFirstRowOrNameTheMiss) {
    auto cards = TableFrom<CardSettingsDatabase>(
        R"({"cardSettingsVos":[{"Id":7,"Name":"first"},{"Id":7,"Name":"second"}]})");
    EXPECT_EQ(cards->Get(7).Name, "first");
    ExpectFailure([&] { cards->Get(8); }, "[CardSettingsDatabase] Card with id: 8 not found");

    auto styles = TableFrom<CardStyleDatabase>(R"({"cardRarityStyleVos":[{"Rarity":1,"LocalizationKey":"rare"}],
        "cardStyleVos":[{"Id":3,"Image":"card_3"}],"upgradableExperienceScaleColor":{"r":0.5,"g":1,"b":0,"a":1}})");
    EXPECT_EQ(styles->GetByRarity(ECardRarity::Rare).LocalizationKey, "rare");
    // Styles are kept in two separate lists, one keyed by rarity and one by card id, and each has
    // its own failure text.
    EXPECT_EQ(styles->GetByCardId(3).Image, "card_3");
    EXPECT_EQ(styles->UpgradableExperienceScaleColor().r, 0.5f);
    ExpectFailure([&] { styles->GetByRarity(ECardRarity::Epic); },
                  "[CardStyleDatabase] Style for card rarity: Epic not found");
    ExpectFailure([&] { styles->GetByCardId(4); }, "[CardStyleDatabase] Style for card id: 4 not found");
}

TEST(CardTablesTest, UpgradePricesTellAMissingLevelFromAMissingRarity) {
    auto upgrades = TableFrom<CardsUpgradeDatabase>(R"({"cardUpgradeVos":[
        {"Level":2,"Experience":40,"Rarities":[{"Rarity":0,"Science":20},{"Rarity":0,"Science":99},{"Rarity":1,"Science":40}]}]})");
    // The result joins two levels of the table: Experience comes from the level row, 40, and
    // Science from the first entry of the wanted rarity inside it, 20 and not 99.
    const CardUpgradePricesVo prices = upgrades->GetPrices(2, ECardRarity::Common);
    EXPECT_EQ(prices.Experience, 40);
    EXPECT_EQ(prices.Science, 20);
    // Level 2 exists but has no Epic entry, so the message names both keys; a missing level is
    // reported by level alone.
    ExpectFailure([&] { upgrades->GetPrices(2, ECardRarity::Epic); },
                  "[CardsUpgradeDatabase] Card upgrade prices with level: 2 and rarity: Epic not found");
    ExpectFailure([&] { upgrades->GetPrices(3, ECardRarity::Common); },
                  "[CardsUpgradeDatabase] Card upgrade with level: 3 not found");
}

TEST(CardTablesTest, CoachTimerSearchesEveryRowOfTheCard) {
    auto timers = TableFrom<CoachTimersDatabase>(R"({"coachTimersVos":[
        {"CardId":7,"Levels":[{"Level":1,"ActiveTime":10},{"Level":2,"ActiveTime":20}]},
        {"CardId":8,"Levels":[{"Level":3,"ActiveTime":99}]},
        {"CardId":7,"Levels":[{"Level":3,"ActiveTime":30},{"Level":1,"ActiveTime":11}]}]})");
    // Card 7 has two rows. Level 1 is in both and the first gives 10. Level 3 is only in the
    // second, so the search must go on past the first row of the card, and past card 8, whose
    // level 3 holds 99.
    EXPECT_EQ(timers->GetByLevel(7, 1).ActiveTime, 10);
    EXPECT_EQ(timers->GetByLevel(7, 3).ActiveTime, 30);
    // Card and level must match in the same row: level 1 exists for card 7, but that does not help
    // card 8.
    ExpectFailure([&] { timers->GetByLevel(8, 1); },
                  "[CoachTimersDatabase] Coach timer with id: 8 and level: 1 not found");
}

// One lootbox: Common obligatory 2 + additional 1 dropping 1 to 3; Rare extra at 0.1.
constexpr const char* kLootboxes = R"({"lootboxSettingsVo":[{"Id":4,"Price":0,
    "Rewards":{"ScienceReward":{"ScienceMin":5,"ScienceMax":9},"CardRewards":[
        {"Rarity":0,"ObligatoryAmount":2,"AdditionalAmount":1,"DropAmountMin":1,"DropAmountMax":3},
        {"Rarity":1,"ObligatoryAmount":0,"AdditionalDropProbability":0.1}]}},
    {"Id":5,"Price":10,"Rewards":{"CardRewards":[
        {"Rarity":1,"ObligatoryAmount":1,"AdditionalAmount":0,"DropAmountMin":2,"DropAmountMax":2},
        {"Rarity":2,"ObligatoryAmount":1,"AdditionalAmount":1,"DropAmountMin":1,"DropAmountMax":1},
        {"Rarity":2,"ObligatoryAmount":3,"AdditionalAmount":0,"DropAmountMin":1,"DropAmountMax":1}]}},
    {"Id":6,"Price":20,"Rewards":{"CardRewards":[{"Rarity":2,"ObligatoryAmount":0}]}}]})";

TEST(LootboxSettingsDatabaseTest, CardRewardLimitsAndChances) {
    auto lootboxes = TableFrom<LootboxSettingsDatabase>(kLootboxes);

    // Rewards with an ObligatoryAmount of 0 are left out, so only Common remains. The lower limit
    // is 2 obligatory cards times the minimum drop of 1, giving 2; the upper is (2 + 1) cards
    // times the maximum drop of 3, giving 9.
    auto limits = lootboxes->GetObligatoryCardLimits(4);
    ASSERT_EQ(limits.size(), 1u);
    EXPECT_EQ(limits[0].Rarity, ECardRarity::Common);
    EXPECT_EQ(limits[0].Limits.LowerLimit, 2);
    EXPECT_EQ(limits[0].Limits.UpperLimit, 9);

    // The summary adds up the limits of the obligatory rewards; with just one of them it equals
    // that reward's limits.
    const CardRewardLimitsVo summary = lootboxes->GetSummaryObligatoryCardLimits(4);
    EXPECT_EQ(summary.LowerLimit, 2);
    EXPECT_EQ(summary.UpperLimit, 9);

    // Chances cover the other kind of reward, those with a drop probability, so the two lists do
    // not overlap for this box.
    auto chances = lootboxes->GetPossibleCardChances(4);
    ASSERT_EQ(chances.size(), 1u);
    EXPECT_EQ(chances[0].Rarity, ECardRarity::Rare);
    EXPECT_FLOAT_EQ(chances[0].Chance, 0.1f);

    // Rare is the higher rarity in this box, but it is not obligatory, so Common is the answer.
    const auto rare = lootboxes->GetMostRareCardLimits(4);
    EXPECT_EQ(rare.Rarity, ECardRarity::Common);
    EXPECT_EQ(rare.Limits.UpperLimit, 9);

    // The second argument lists rarities to leave out. Excluding Common empties the limits but
    // keeps the Rare chance, and excluding Rare empties the chances.
    EXPECT_TRUE(lootboxes->GetObligatoryCardLimits(4, {ECardRarity::Common}).empty());
    EXPECT_EQ(lootboxes->GetPossibleCardChances(4, {ECardRarity::Common}).size(), 1u);
    EXPECT_TRUE(lootboxes->GetPossibleCardChances(4, {ECardRarity::Rare}).empty());
    EXPECT_EQ(lootboxes->GetScienceReward(4).ScienceMax, 9);
}

TEST(LootboxSettingsDatabaseTest, MostRareIsTheFirstRewardOfTheHighestObligatoryRarity) {
    auto lootboxes = TableFrom<LootboxSettingsDatabase>(kLootboxes);
    // Box 5 has two Epic rewards. The first gives 1 * 1 to (1 + 1) * 1, so 1 to 2; the second,
    // with 3 obligatory cards, is not merged in.
    const auto rare = lootboxes->GetMostRareCardLimits(5);
    EXPECT_EQ(rare.Rarity, ECardRarity::Epic);
    EXPECT_EQ(rare.Limits.LowerLimit, 1);
    EXPECT_EQ(rare.Limits.UpperLimit, 2);
    // The summary does count both Epic rewards: Rare adds 1 * 2, the first Epic 1 and the second
    // 3, which makes 6.
    EXPECT_EQ(lootboxes->GetSummaryObligatoryCardLimits(5).LowerLimit, 2 + 1 + 3);
    // Box 6 has an Epic reward but nothing obligatory, so the look-up fails, and its message says
    // Common although the box has no Common row.
    ExpectFailure([&] { lootboxes->GetMostRareCardLimits(6); },
                  "[LootboxSettingsDatabase] Not found card reward settings with rarity:Common");
    ExpectFailure([&] { lootboxes->Get(9); }, "[LootboxSettingsDatabase] Not found lootbox settings with id:9");
}

TEST(LootboxSettingsDatabaseTest, CheapestIsTheFirstLowestNonZeroPrice) {
    // Zero prices are passed over while a priced box exists, and equal prices keep the earlier
    // row, so 0, 50, 30, 30 gives id 3. If both prices are 0, the second row is given. A negative
    // price counts as a price, so -5 beats 5.
    const struct {
        const char* rows;
        int32_t id;
    } cases[] = {
        {R"([{"Id":1,"Price":0},{"Id":2,"Price":50},{"Id":3,"Price":30},{"Id":4,"Price":30}])", 3},
        {R"([{"Id":1,"Price":0},{"Id":2,"Price":0}])", 2},
        {R"([{"Id":1,"Price":20},{"Id":2,"Price":0}])", 1},
        {R"([{"Id":1,"Price":-5},{"Id":2,"Price":5}])", 1},
    };
    for (const auto& c : cases) {
        auto table = TableFrom<LootboxSettingsDatabase>(std::string(R"({"lootboxSettingsVo":)") + c.rows + "}");
        // The row text is added to a failure, since the loop would otherwise not show which case
        // broke.
        EXPECT_EQ(table->GetCheapLootbox().Id, c.id) << c.rows;
    }
    EXPECT_THROW(LootboxSettingsDatabase{}.GetCheapLootbox(), std::exception);
}

TEST(CardTablesTest, LootboxLooksAndButtonSprite) {
    auto styles = TableFrom<LootboxesStyleDatabase>(R"({"lootboxStyles":[{"Id":2,"LeftLootboxSprite":"left"}],
        "lootboxRewardStyles":[{"Type":3,"LocalizeName":"card"}],
        "lootboxCommonStyleVo":{"UnavailableLootboxButtonSprite":"off","BuyLootboxButtonSprite":"buy","OpenLootboxButtonSprite":"open"}})");
    EXPECT_EQ(styles->GetLootboxStyle(2).LeftLootboxSprite.Name, "left");
    EXPECT_EQ(styles->GetLootboxRewardStyle(ELootboxRewardType::Card).LocalizeName, "card");
    // The first flag picks the open sprite; when it is false, the second one decides between buy
    // and unavailable.
    EXPECT_EQ(styles->GetButtonSprite(true, true).Name, "open");
    EXPECT_EQ(styles->GetButtonSprite(false, true).Name, "buy");
    EXPECT_EQ(styles->GetButtonSprite(false, false).Name, "off");
    ExpectFailure([&] { styles->GetLootboxStyle(1); }, "[LootboxesStyleDatabase] Not found lootbox style with id:1");
    ExpectFailure([&] { styles->GetLootboxRewardStyle(ELootboxRewardType::Jackpot); },
                  "[LootboxesStyleDatabase] Not found lootbox reward style with type:Jackpot");
}

TEST(CardTablesTest, ScienceExchangeByKeyPriceAndReward) {
    auto science = TableFrom<ScienceExchangeDatabase>(R"({"_scienceExchangeVos":[
        {"Key":"small","Price":10,"ScienceReward":50},{"Key":"large","Price":80,"ScienceReward":500}]})");
    EXPECT_EQ(science->GetByName("large").Price, 80);
    // Price and reward are matched exactly, with no rounding to the nearest offer: 10 finds small,
    // while 11 and 51 below fail. The name is compared with its case, so Small fails too.
    EXPECT_EQ(science->GetByValtor(10).Key, "small");
    EXPECT_EQ(science->GetByScience(500).Key, "large");
    ExpectFailure([&] { science->GetByName("Small"); }, "[ScienceExchangeDatabase] Not found settings with name:Small");
    ExpectFailure([&] { science->GetByValtor(11); }, "[ScienceExchangeDatabase] Not found settings with valtor quantity:11");
    ExpectFailure([&] { science->GetByScience(51); }, "[ScienceExchangeDatabase] Not found settings with science quantity:51");
}

}  // namespace
}  // namespace tindrel
