/*
 * Opens the jackpot and lootbox info panels in a running game scene and compares what their views
 * show with small tables written here as JSON. The fixture's constructor puts those tables and a
 * recording lootbox service into the scene's container, SetUp enters the game, and ShowPanel or
 * ShowInfo brings a panel up. Taps then go through the rig, and the results are read from views
 * resolved from the same container. Box states are set straight on the ECS entities, so a test can
 * change a box while its panel is open. The chance formula is also tested alone, without a scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Jackpot/JackpotContext.h"
#include "ecs/generated/Lootbox/LootboxContext.h"
#include "ecs/generated/Lootbox/LootboxEntity.h"
#include "ecs/services/ILootboxService.h"
#include "foundation/content/cards/ICardStyleDatabase.h"
#include "foundation/content/cards/ILootboxSettingsDatabase.h"
#include "foundation/content/cards/ILootboxesStyleDatabase.h"
#include "foundation/content/cards/JackpotDatabase.h"
#include "foundation/content/cards/LootboxSettingsDatabase.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/content/skills/StatusesDatabase.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/signals/SignalJackpotWinners.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/shop/JackpotViews.h"
#include "ui/framework/shop/LootboxInfoViews.h"
#include "ui/framework/windows/WindowController.h"
#include "ui/shop/inapp/JackpotChancesController.h"
#include "ui/shop/inapp/JackpotInappPanelController.h"

namespace tindrel::testing {
namespace {

// Three lootboxes: the cheapest at 100, one at twice that, a free one; the
// first guarantees only common cards and may add a rare one.
constexpr const char* Lootboxes = R"({"lootboxSettingsVo": [
  {"Id": 1, "Name": "One", "Rarity": 0, "Price": 100, "Cooldown": 0, "MaxAvailable": 1,
   "Rewards": {"ScienceReward": {"ScienceMin": 5, "ScienceMax": 15}, "ValtorRewards": [], "CardRewards": [
     {"Rarity": 0, "ObligatoryAmount": 1, "AdditionalAmount": 1, "AdditionalDropProbability": 0.0, "DropAmountMin": 1, "DropAmountMax": 2},
     {"Rarity": 1, "ObligatoryAmount": 0, "AdditionalAmount": 0, "AdditionalDropProbability": 0.125, "DropAmountMin": 1, "DropAmountMax": 1}]}},
  {"Id": 2, "Name": "Two", "Rarity": 1, "Price": 200, "Cooldown": 0, "MaxAvailable": 5,
   "Rewards": {"ScienceReward": {"ScienceMin": 20, "ScienceMax": 40}, "ValtorRewards": [], "CardRewards": [
     {"Rarity": 0, "ObligatoryAmount": 2, "AdditionalAmount": 1, "AdditionalDropProbability": 0.0, "DropAmountMin": 1, "DropAmountMax": 3},
     {"Rarity": 1, "ObligatoryAmount": 1, "AdditionalAmount": 0, "AdditionalDropProbability": 0.0, "DropAmountMin": 2, "DropAmountMax": 2}]}},
  {"Id": 3, "Name": "Three", "Rarity": 2, "Price": 0, "Cooldown": 86400, "MaxAvailable": 1,
   "Rewards": {"ScienceReward": {"ScienceMin": 1, "ScienceMax": 2}, "ValtorRewards": [], "CardRewards": []}}
]})";

// The probability is pasted into the JSON as it is written, so it must be text that JSON accepts
// as a number: "0.001" works, "nan" or an empty string would not parse.
std::string Jackpot(const std::string& probability) {
    return R"({"_jackpotVo": {"Probability": )" + probability +
           R"(, "StartPool": 1000, "RequestRetryTime": 60, "PurchasePercent": 5, "PoolUpdateFrequency": 2.0,
               "StartPoolRollbackPercent": 0.1, "WinnersQuantity": 10}})";
}

// What the info panel asks of the lootbox rules.
class RecordingLootboxService final : public ILootboxService {
public:
    // Does nothing here, since ShowInfo opens the panel through the project container's service.
    // This object stands only in the scene's container, where the panel's presses reach it.
    void ShowLootboxInfo(int32_t) override {}
    void BuyLootbox(int32_t id) override { Bought.push_back(id); }
    void OpenLootbox(int32_t id) override { Opened.push_back(id); }
    void SetStockRefreshTime(int64_t) override {}
    std::string StockRefreshTimeLeft() const override { return {}; }
    void AddLootbox(int32_t, int32_t) override {}
    // Ids in the order of the calls. The tests compare whole lists, so a press that acted twice,
    // or called the other method, would show.
    std::vector<int32_t> Bought;
    std::vector<int32_t> Opened;
};

// The game scene of a player whose tutorial is done, over the test's own
// lootbox and jackpot tables; every tap goes through the stage's event system.
class InappPanels : public ::testing::Test {
protected:
    // The lambda takes the probability and the service by value, as it may run after the
    // constructor's parameter is gone. Reading lootboxService here is sound only because that
    // member is declared before rig.
    explicit InappPanels(std::string probability = "0.001")
        : rig(RigTutorial::Done, {Installer([probability, service = lootboxService](di::Container& scene) {
                  scene.Rebind<ILootboxSettingsDatabase>().FromInstance(
                      std::static_pointer_cast<ILootboxSettingsDatabase>(LootboxSettingsDatabase::ReadJson(Lootboxes)));
                  scene.Rebind<IJackpotDatabase>().FromInstance(
                      std::static_pointer_cast<IJackpotDatabase>(JackpotDatabase::ReadJson(Jackpot(probability))));
                  // Both the scene and the fixture hold this one object, so the tests read the
                  // very lists the panel's presses fill.
                  scene.Rebind<ILootboxService>().FromInstance(std::static_pointer_cast<ILootboxService>(service));
              })}) {}

    // The assertion leaves only this function, not the test's whole set-up, so a derived SetUp has
    // to check for failure before it uses game.
    void SetUp() override {
        game = rig.EnterGame();
        ASSERT_TRUE(game);
        localization = game->Resolve<ILocalizationProvider>();
        styles = game->Resolve<ILootboxesStyleDatabase>();
        contexts = game->Resolve<Contexts>();
    }

    // The last entry of the stack is the window in front, the one a tap would reach.
    std::string TopWindow() { return game->Resolve<WindowController>()->Stack().back()->Name(); }

    // The panel is a part of the in-app shop: it shows when the shop opens.
    std::shared_ptr<JackpotInappPanelView> ShowPanel() {
        // Firing the signal only asks for the shop. The wait lasts until the info button can be
        // found, so that a tap made by the caller has something to land on.
        auto panel = game->Resolve<JackpotInappPanelView>();
        game->Bus().Fire(SignalWindowOpen(std::string("InappWindow")));
        rig.Until([&] { return rig.Element("JackpotInfo") != nullptr; });
        return panel;
    }

    std::vector<std::string> ChanceTexts() {
        std::vector<std::string> texts;
        for (const auto& row : game->Resolve<JackpotChancesView>()->Collection.GetItems()) {
            texts.push_back(row->ChanceText->Text());
        }
        return texts;
    }

    // Must stay above rig: members are initialised in the order of their declaration, and rig's
    // installer copies this pointer. Moved below, it would be read before it is made.
    std::shared_ptr<RecordingLootboxService> lootboxService = std::make_shared<RecordingLootboxService>();
    StartupRig rig;
    // Not owned: it points to the scene's container, is null until SetUp has entered the game, and
    // is good only while that scene lives.
    di::Container* game = nullptr;
    std::shared_ptr<ILocalizationProvider> localization;
    std::shared_ptr<ILootboxesStyleDatabase> styles;
    std::shared_ptr<Contexts> contexts;
};

TEST_F(InappPanels, TheInfoButtonOpensOneChanceInNPerLootboxAndNoneForAFreeOne) {
    ShowPanel();
    ASSERT_TRUE(rig.Click("JackpotInfo"));
    ASSERT_EQ(TopWindow(), "JackpotChances");

    const std::string chance = localization->Find("Ui.Jackpot.Chance");
    // A box's chance is the jackpot probability times its price over the cheapest paid price. Box
    // 1: 0.001 * 100 / 100 = 0.001, one in 1000. Box 2: 0.001 * 200 / 100 = 0.002, one in 500. Box
    // 3 costs 0 and has no chance. That the cheapest is 100 shows that the free box is left out of
    // the minimum.
    EXPECT_EQ(ChanceTexts(), (std::vector<std::string>{core::Format(chance, {1, 1000}), core::Format(chance, {1, 500}),
                                                        localization->Find("Ui.Jackpot.NoChance")}));
    const auto& rows = game->Resolve<JackpotChancesView>()->Collection.GetItems();
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // The ids in the table start at 1 and the rows follow its order, so row 0 shows box 1.
        const LootboxStyleVo& style = styles->GetLootboxStyle(static_cast<int32_t>(i) + 1);
        EXPECT_EQ(rows[i]->LeftLootboxIcon.Sprite, style.LeftLootboxSprite.Name);
        EXPECT_EQ(rows[i]->RightLootboxIcon.Sprite, style.RightLootboxSprite.Name);
        EXPECT_EQ(rows[i]->UpperLine.GetNode().ActiveSelf(), i % 2 == 0) << "every other row has its border lines";
    }

    ASSERT_TRUE(rig.Click("JackpotChancesClose"));
    EXPECT_NE(TopWindow(), "JackpotChances");
}

class InappPanelsWithoutJackpotChance : public InappPanels {
protected:
    // The base constructor builds the rig, so the other probability has to be handed over here; in
    // SetUp the table would already be fixed.
    InappPanelsWithoutJackpotChance() : InappPanels("0.0") {}
};

TEST_F(InappPanelsWithoutJackpotChance, AProbabilityOf0ShowsNoChanceOnEveryRowAndDividesByNothing) {
    ShowPanel();
    ASSERT_TRUE(rig.Click("JackpotInfo"));
    ASSERT_EQ(TopWindow(), "JackpotChances");
    const std::string none = localization->Find("Ui.Jackpot.NoChance");
    // Even the two paid boxes read as no chance: the inverse of 0 has no value to show, so it must
    // never reach the text.
    EXPECT_EQ(ChanceTexts(), (std::vector<std::string>{none, none, none}));
}

TEST(JackpotChanceRatio, IsOneInTheRoundedInverseOfTheChanceOrNoneWhenThereIsNoChance) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        float probability;
        int64_t cheap;
        int64_t price;
        // Empty where no ratio is expected at all, which is not the same as a ratio with n = 0.
        std::optional<int64_t> n;
    };
    // n is cheap / (probability * price), rounded. 0.003 at equal prices gives 333.3, so 333. 0.5
    // at three times the cheapest price gives a chance of 1.5, whose inverse 0.67 reads as 1.
    // 1e-30 gives about 1e30, far past the 9.2e18 an int64_t can hold, so there is no ratio. NaN
    // compares false with everything, so a plain "at most zero" test would let it through.
    const Case cases[] = {
        {0.001f, 100, 100, 1000},
        {0.001f, 100, 200, 500},
        {0.003f, 100, 100, 333},
        {0.5f, 100, 300, 1},  // more than certain: one in one
        {0.0f, 100, 100, std::nullopt},
        {-0.1f, 100, 100, std::nullopt},
        {nan, 100, 100, std::nullopt},
        {infinity, 100, 100, std::nullopt},
        {0.001f, 100, 0, std::nullopt},
        {0.001f, 0, 100, std::nullopt},
        {1e-30f, 100, 100, std::nullopt},  // one in more than any count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.probability << " " << c.cheap << " " << c.price);
        const auto ratio = JackpotChancesController::GetChanceRatio(c.probability, c.cheap, c.price);
        // Has to stop the test on a mismatch: once past the continue below, c.n is read without
        // another check.
        ASSERT_EQ(ratio.has_value(), c.n.has_value());
        if (!ratio) continue;
        EXPECT_EQ(ratio->first, 1);
        EXPECT_EQ(ratio->second, *c.n);
    }
}

// Sets the three fields the winners list shows; the rest of Winner keeps its defaults.
Winner MakeWinner(const std::string& nick, int64_t reward, int32_t statusId) {
    Winner winner;
    winner.Nick = nick;
    winner.Reward = reward;
    winner.StatusId = statusId;
    return winner;
}

TEST_F(InappPanels, TheWinnersAreListedLatestFirstWithStatusAndPrizeAndAnUnknownStatusShowsNone) {
    auto statuses = game->Resolve<StatusesDatabase>();
    auto icons = game->Resolve<IIconsDatabase>();
    GetJackpotWinnersInfoReply reply;
    // The reply runs from the oldest to the latest and the list shows it reversed: A, B, C becomes
    // C, B, A. Status 999 is in no table, 0 falls to the standard status, and 3 is an ordinary
    // one.
    reply.Winners = {MakeWinner("A", 1234567, 0), MakeWinner("B", 0, 3), MakeWinner("C", 5, 999)};
    core::LogCapture log;
    // Fired before the window has ever been opened: the rows must be built from the signal and
    // still be there when the player opens the list.
    game->Bus().Fire(SignalJackpotWinners(reply));
    // The number in the message is the place in the shown list: 0 is C, the last of the reply.
    EXPECT_TRUE(log.Contains("[JackpotWinnersController] Winner 0 is shown without a status"));

    ShowPanel();
    ASSERT_TRUE(rig.Click("JackpotWinners"));
    ASSERT_EQ(TopWindow(), "JackpotWinners");
    auto view = game->Resolve<JackpotWinnersView>();
    // A reference to the collection's own list, so the checks after the later replies see the new
    // rows without asking for them again.
    const auto& rows = view->Collection.GetItems();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->NickName->Text(), "C");
    EXPECT_FALSE(rows[0]->MembershipIcon.GetNode().ActiveSelf()) << "no status: no membership mark";
    EXPECT_EQ(rows[0]->RewardAmount->Text(), "5");
    EXPECT_EQ(rows[1]->NickName->Text(), "B");
    EXPECT_EQ(rows[1]->MembershipIcon.Sprite, icons->Get(statuses->GetStatus(3).Icon).Name);
    EXPECT_TRUE(rows[1]->MembershipIcon.GetNode().ActiveSelf());
    EXPECT_EQ(rows[1]->RewardAmount->Text(), "") << "a prize of 0 reads empty";
    EXPECT_EQ(rows[2]->NickName->Text(), "A");
    EXPECT_EQ(rows[2]->MembershipIcon.Sprite, icons->Get(statuses->GetStatusByType(StatusType::Standart).Icon).Name);
    EXPECT_EQ(rows[2]->RewardAmount->Text(), "1,234,567");

    // A shorter reply clears the list first; a longer one reuses the rows and adds.
    reply.Winners = {MakeWinner("D", 10, 0)};
    game->Bus().Fire(SignalJackpotWinners(reply));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->NickName->Text(), "D");
    // A copy of the pointer, not a reference to the place in the list, so that the comparison
    // below tells whether the very same row object was used again.
    const auto kept = rows[0];
    reply.Winners = {MakeWinner("E", 1, 0), MakeWinner("F", 2, 0)};
    game->Bus().Fire(SignalJackpotWinners(reply));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], kept);
    // The kept row must also be filled anew: it showed D and now shows F, the latest of the two.
    EXPECT_EQ(rows[0]->NickName->Text(), "F");
    EXPECT_EQ(rows[1]->NickName->Text(), "E");

    ASSERT_TRUE(rig.Click("JackpotWinnersClose"));
    EXPECT_NE(TopWindow(), "JackpotWinners");
}

TEST_F(InappPanels, ThePanelCountsToEveryNewPool) {
    auto panel = ShowPanel();
    auto controller = game->Resolve<JackpotInappPanelController>();
    ASSERT_TRUE(controller->IsListening()) << "the jackpot's start set the panel listening";
    // The pool moves only as the server's replies do: this sets what is shown.
    contexts->jackpot().ReplaceJackpotPool(5000);
    rig.Frame();
    // The target jumps to the new pool within a frame, while the displayed number runs up to it
    // over several, hence the wait before the text is read.
    EXPECT_EQ(panel->JackpotScoreCounter.Target(), 5000);
    ASSERT_TRUE(rig.Until([&] { return panel->JackpotScoreCounter.Displayed() == 5000; }));
    EXPECT_EQ(panel->ScoreText.Value, "5,000");
}


// The lootbox info, opened as the lootbox shop's rows open it: through the
// lootbox rules' show-info request.
class LootboxInfoPanel : public InappPanels {
protected:
    void SetUp() override {
        InappPanels::SetUp();
        // A failed assertion in the base SetUp only returns from there, and game may then be null.
        if (HasFatalFailure()) return;
        view = game->Resolve<LootboxInfoView>();
    }

    // Throws where the box is missing, because a gtest ASSERT can be used only in functions that
    // return void. The reference is to the live entity: changes made through it are what an open
    // panel follows.
    LootboxEntity& Lootbox(int32_t id) {
        LootboxEntity* entity = ContextsExtensions::GetEntityWithId(contexts->lootbox(), id);
        if (entity == nullptr) throw std::runtime_error("no lootbox " + std::to_string(id));
        return *entity;
    }

    void ShowInfo(int32_t id) {
        // Taken from the project's container on purpose: the scene's binding is the recorder,
        // whose ShowLootboxInfo does nothing.
        rig.Composition->ProjectContainer().Resolve<ILootboxService>()->ShowLootboxInfo(id);
        ASSERT_TRUE(rig.Until([this] { return TopWindow() == "LootboxInfo"; }));
    }

    std::vector<std::string> Rows(const LootboxRewardInfoItemsCollecitonView& collection) {
        std::vector<std::string> texts;
        for (const auto& row : collection.GetItems()) texts.push_back(row->Value->Text());
        return texts;
    }

    // Builds the expected name from the same style table and localization the panel has at hand,
    // so the tests do not depend on the language.
    std::string Rarity(ECardRarity rarity) {
        return localization->Find(game->Resolve<ICardStyleDatabase>()->GetByRarity(rarity).LocalizationKey);
    }

    std::shared_ptr<LootboxInfoView> view;
};

TEST_F(LootboxInfoPanel, APaidBoxWithNothingHeldShowsItsPriceAndRewardsAndAPressBuysIt) {
    LootboxEntity& lootbox = Lootbox(2);
    // The state is set before the panel opens. The price of 50 differs from the 200 in the table,
    // which shows that the button reads the entity, while the rewards come from the settings.
    lootbox.isFree(false);
    lootbox.ReplacePrice(50);
    lootbox.ReplaceAmount(0);
    ShowInfo(2);

    EXPECT_EQ(view->BuyButtonText->Text(), "50");
    EXPECT_TRUE(view->ValtorImage.ActiveSelf());
    EXPECT_TRUE(view->BuyButton.Interactable);
    // In these tests the first argument is true when a box can be opened, the second when the box
    // is a paid one.
    EXPECT_EQ(view->BuyButtonImage.Sprite, styles->GetButtonSprite(false, true).Name);
    EXPECT_FALSE(view->AvailableAmount.ActiveSelf());
    EXPECT_EQ(view->Lootbox.LeftSide.Sprite, styles->GetLootboxStyle(2).LeftLootboxSprite.Name);
    EXPECT_EQ(view->ScienceAmount->Text(), "20 - 40");
    // Least: 2 commons * 1 + 1 rare * 2 = 4. Most: (2 + 1) commons * 3 + 1 rare * 2 = 11. The
    // additional common counts towards the upper end even though its drop probability is 0.
    EXPECT_EQ(view->CardsAmount->Text(), "4 - 11") << "2 commons at 1 and a rare at 2; up to 9 commons and 2 rares";
    // The common cards are left out of the guaranteed block; no extra drop: no chances block.
    EXPECT_EQ(Rows(view->RarityRewardCollection), (std::vector<std::string>{"2 " + Rarity(ECardRarity::Rare)}));
    EXPECT_TRUE(view->RarityRewardCollectionContainer.ActiveSelf());
    EXPECT_TRUE(view->RarityRewardCollectionBackground.ActiveSelf());
    EXPECT_FALSE(view->RewardChanceCollectionContainer.ActiveSelf());
    EXPECT_FALSE(view->RewardChanceCollectionBackground.ActiveSelf());

    ASSERT_TRUE(rig.Click("LootboxInfoBuy"));
    EXPECT_EQ(lootboxService->Bought, (std::vector<int32_t>{2}));
    EXPECT_TRUE(lootboxService->Opened.empty());
    EXPECT_EQ(TopWindow(), "LootboxInfo") << "the panel stays open";

    // Three held: the badge, the open look, and a press opens one.
    lootbox.ReplaceAmount(3);
    rig.Frame();
    EXPECT_TRUE(view->AvailableAmount.ActiveSelf());
    EXPECT_EQ(view->AvailableAmountText->Text(), "3");
    EXPECT_EQ(view->BuyButtonText->Text(), localization->Find("Ui.Button.OpenLootbox"));
    EXPECT_FALSE(view->ValtorImage.ActiveSelf());
    EXPECT_EQ(view->BuyButtonImage.Sprite, styles->GetButtonSprite(true, true).Name);
    ASSERT_TRUE(rig.Click("LootboxInfoBuy"));
    // Bought is not cleared in between; a press with boxes held goes to OpenLootbox and leaves
    // that list alone.
    EXPECT_EQ(lootboxService->Opened, (std::vector<int32_t>{2}));
    lootbox.ReplaceAmount(1);
    rig.Frame();
    EXPECT_FALSE(view->AvailableAmount.ActiveSelf()) << "one held shows no badge";

    // Closed, it no longer follows the box.
    ASSERT_TRUE(rig.Click("LootboxInfoClose"));
    EXPECT_NE(TopWindow(), "LootboxInfo");
    // The badge was off with one box held, and 7 would turn it on if the closed panel were still
    // listening.
    lootbox.ReplaceAmount(7);
    rig.Frame();
    EXPECT_FALSE(view->AvailableAmount.ActiveSelf());
}

TEST_F(LootboxInfoPanel, AFreeBoxOnCooldownCountsDownOnADisabledButtonUntilItCanBeOpened) {
    LootboxEntity& lootbox = Lootbox(1);
    const int64_t now = rig.Clock->NetworkTimeS().Value();
    lootbox.isFree(true);
    lootbox.ReplaceAmount(0);
    // The timer holds the moment the cooldown ends, the time left holds the seconds until then.
    // Both are set, and agree, so that the panel reads 00:00:03 as soon as it opens.
    lootbox.ReplaceTimer(now + 3);
    lootbox.ReplaceTimerTimeLeft(3);
    ShowInfo(1);

    EXPECT_EQ(view->BuyButtonText->Text(), "00:00:03");
    EXPECT_FALSE(view->BuyButton.Interactable);
    EXPECT_FALSE(view->ValtorImage.ActiveSelf());
    EXPECT_EQ(view->BuyButtonImage.Sprite, styles->GetButtonSprite(false, false).Name);
    EXPECT_FALSE(view->RarityRewardCollectionContainer.ActiveSelf()) << "only common cards are guaranteed";
    EXPECT_FALSE(view->RarityRewardCollectionBackground.ActiveSelf());
    // A probability of 0.125 is shown as 12.5 percent. The common cards' additional drop has
    // probability 0 and gets no row.
    EXPECT_EQ(Rows(view->RewardChanceCollection),
              (std::vector<std::string>{"12.5" + localization->Find("Ui.LootboxInfo.DropChance") + " " +
                                        Rarity(ECardRarity::Rare)}));
    // The result of the click is left unchecked, as what matters is that neither list gains an
    // entry.
    rig.Click("LootboxInfoBuy");
    EXPECT_TRUE(lootboxService->Opened.empty() && lootboxService->Bought.empty()) << "a disabled button does nothing";

    rig.Clock->AdvanceSecond();
    rig.Frame();
    EXPECT_EQ(view->BuyButtonText->Text(), "00:00:02");

    // The cooldown ends: the rules give the free box, and the panel offers to open it.
    for (int i = 0; i < 3; ++i) {
        rig.Clock->AdvanceSecond();
        rig.Frame();
    }
    ASSERT_TRUE(rig.Until([&] { return view->BuyButton.Interactable; }));
    EXPECT_EQ(view->BuyButtonText->Text(), localization->Find("Ui.Button.OpenLootbox"));
    // Can be opened, yet still drawn as a free box: only the first argument has changed since the
    // countdown.
    EXPECT_EQ(view->BuyButtonImage.Sprite, styles->GetButtonSprite(true, false).Name);
    ASSERT_TRUE(rig.Click("LootboxInfoBuy"));
    EXPECT_EQ(lootboxService->Opened, (std::vector<int32_t>{1}));
}

TEST_F(LootboxInfoPanel, AFreeBoxWithNothingHeldAndNoCooldownDoesNothingOnAPress) {
    LootboxEntity& lootbox = Lootbox(3);
    lootbox.isFree(true);
    lootbox.ReplaceAmount(0);
    // Box 3 has a cooldown in the table, so its entity may already carry either component; each is
    // removed only where it is present.
    if (lootbox.hasTimer()) lootbox.RemoveTimer();
    if (lootbox.hasTimerTimeLeft()) lootbox.RemoveTimerTimeLeft();
    ShowInfo(3);
    // The table gives this box no card rewards, so both lists must come out empty rather than keep
    // rows.
    EXPECT_TRUE(Rows(view->RarityRewardCollection).empty());
    EXPECT_TRUE(Rows(view->RewardChanceCollection).empty());
    // The press does land here, unlike on the disabled button of a cooldown, but with nothing held
    // and nothing to pay it must call neither method.
    ASSERT_TRUE(rig.Click("LootboxInfoBuy"));
    EXPECT_TRUE(lootboxService->Opened.empty());
    EXPECT_TRUE(lootboxService->Bought.empty());
}

}  // namespace
}  // namespace tindrel::testing
