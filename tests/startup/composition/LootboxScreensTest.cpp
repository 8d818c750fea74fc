/*
 * Drives the lootbox and chest screens through a running game scene, with bus signals standing for
 * backend replies and window requests, and clicks on named stage elements standing for the player.
 * The lootbox tests fire one or more replies, then move the animation sequence forward by tapping
 * whenever its current step has finished and waits. They read the results from the view, the
 * summary items, the wallet and the log, and most end by checking that the window is gone and the
 * pooled items are returned. The chest tests go without the sequence: they set a reward or level
 * by signal first, open the window second, and compare the hard balance or the shown text. Frames
 * pass only when a test asks the rig for them, so each check sees a known moment.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Card/CardEntity.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Item/ItemEntity.h"
#include "economy/boxes/ChestService.h"
#include "foundation/content/cards/ICardSettingsDatabase.h"
#include "foundation/content/cards/ILootboxesStyleDatabase.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/numbers/SIUtils.h"
#include "foundation/signals/SignalChestOpened.h"
#include "foundation/signals/SignalChestPreviewRequest.h"
#include "foundation/signals/SignalLootboxOpened.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/ui/anim/Animator.h"
#include "platform/ui/widgets/Image.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/elements/JackpotSpinElement.h"
#include "ui/framework/effects/ScienceFxPool.h"
#include "ui/framework/lootbox/CardItemLootboxFxPool.h"
#include "ui/framework/lootbox/CardItemLootboxView.h"
#include "ui/framework/screens/ScoreCounter.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/WindowController.h"
#include "ui/gameplay/lootbox/AnimationLootboxOpenController.h"
#include "ui/gameplay/lootbox/AnimationProcess.h"
#include "ui/gameplay/lootbox/AnimationSequence.h"
#include "ui/gameplay/lootbox/ChestControllers.h"

namespace tindrel::testing {
namespace {

// The game scene of a player whose tutorial is done; the backend's lootbox
// replies are scripted and every tap goes through the stage's event system.
class LootboxScreens : public ::testing::Test {
protected:
    void SetUp() override {
        game = rig.EnterGame();
        ASSERT_TRUE(game);
        view = game->Resolve<AnimationLootboxOpenView>();
        controller = game->Resolve<AnimationLootboxOpenController>();
        // The tests need Current(), Pending() and NumActive() from the concrete classes, so the
        // resolved interfaces are cast down. A container bound to another implementation gives
        // null here, which the assertion below turns into a failed setup.
        sequence = std::dynamic_pointer_cast<AnimationSequence>(game->Resolve<IAnimationSequence>());
        pool = std::dynamic_pointer_cast<CardItemLootboxFxPool>(game->Resolve<ICardItemLootboxFxPool>());
        sciencePool = std::dynamic_pointer_cast<ScienceFxPool>(game->Resolve<IScienceFxPool>());
        ASSERT_TRUE(sequence && pool && sciencePool);
    }

    std::string TopWindow() { return game->Resolve<WindowController>()->Stack().back()->Name(); }

    // Hands the reply over as a successful opening and runs one frame, so a check straight after
    // it sees the opening window with its first step still playing.
    void Open(const OpenLootboxReply& reply) {
        game->Bus().Fire(SignalLootboxOpened(ValtorApiErrorCode::Success, reply));
        rig.Frame();
    }

    // A step that is finished yet still current is one held for the player. With no current step,
    // or with one still playing, this is false, so it separates a tap that advances the run from a
    // tap that only lands during an animation.
    bool StepWaits() {
        const IAnimationProcess* current = sequence->Current();
        return current != nullptr && current->IsCompleted();
    }

    // Frames until the run waits for the player, then the player's tap on that element.
    void TapWhenWaiting(const std::string& element) {
        // A fatal assertion leaves only this helper, not the calling test. The counter goes up
        // after a click that landed, so the message names the tap that was due, counting from one.
        ASSERT_TRUE(rig.Until([this] { return StepWaits(); })) << "no step came to wait before tap " << taps + 1;
        ASSERT_TRUE(rig.Click(element)) << element << " is not on screen";
        ++taps;
    }

    // Joins sprite name and amount into one string per item, in display order, so a single
    // comparison covers icon, amount and position.
    std::vector<std::string> Summary() const {
        std::vector<std::string> items;
        for (const CardItemLootboxView* item : controller->SummaryItems()) {
            items.push_back(item->RewardSprite() + " " + item->AmountText());
        }
        return items;
    }

    // Stop numbers come in SpinElements order, which starts at the lowest digit: a total of 5
    // reads 5, 0, 0, 0, 0, 0, 0.
    std::vector<int> Reels() const {
        std::vector<int> stops;
        for (const JackpotSpinElement* reel : view->LootboxJackpotView.SpinElements()) stops.push_back(reel->stopNumber);
        return stops;
    }

    StartupRig rig;
    di::Container* game = nullptr;
    std::shared_ptr<AnimationLootboxOpenView> view;
    std::shared_ptr<AnimationLootboxOpenController> controller;
    std::shared_ptr<AnimationSequence> sequence;
    std::shared_ptr<CardItemLootboxFxPool> pool;
    std::shared_ptr<ScienceFxPool> sciencePool;
    int taps = 0;
};

TEST_F(LootboxScreens, AnOpeningTakesOneTapPerShownRewardAndPutsEverythingBackWhenItEnds) {
    const auto& cards = game->Resolve<ICardSettingsDatabase>()->CardSettingsVos();
    ASSERT_GE(cards.size(), 2u);
    // The two rows are copied, so the names and ids compared later do not depend on the table the
    // reference points into.
    const CardSettingsVo first = cards[0];
    const CardSettingsVo second = cards[1];
    auto contexts = game->Resolve<Contexts>();
    // A card id the client does not know is dropped from an opening, so the run below would be one
    // step short without this entity.
    ASSERT_TRUE(ContextsExtensions::GetEntityWithId(contexts->card(), first.Id));
    auto styles = game->Resolve<ILootboxesStyleDatabase>();
    const std::string scienceIcon = styles->GetLootboxRewardStyle(ELootboxRewardType::Science).RewardIcon.Name;
    const std::string jackpotIcon = styles->GetLootboxRewardStyle(ELootboxRewardType::Jackpot).RewardIcon.Name;
    ItemEntity& science = game->Resolve<ICurrenciesService>()->GetCurrency(ECurrencyType::Science);

    OpenLootboxReply reply;
    reply.LootboxId = 1;
    reply.ScienceReward = 40;
    reply.CardRewards = {{first.Id, 3}, {second.Id, 2}};
    reply.HardReward = 5;
    reply.JackpotReward = 0;
    Open(reply);
    ASSERT_EQ(TopWindow(), "AnimationLootboxOpen");
    // Read after the opening, when the wallet already holds the 40. The panel is therefore
    // expected to start its counter at this value minus 40 and finish at this value.
    const mpz_class scienceAfter = science.currencyAmount()->Value;

    // One summary item per reward, science first, the cards in reply order, the jackpot last.
    ASSERT_EQ(Summary().size(), 4u);
    EXPECT_EQ(Summary()[0], scienceIcon + " 40");
    // Only the space and the amount are compared, which leaves the card's sprite name open but
    // still tells 3 from 13.
    EXPECT_EQ(Summary()[1].substr(Summary()[1].size() - 2), " 3");
    EXPECT_EQ(Summary()[2].substr(Summary()[2].size() - 2), " 2");
    EXPECT_EQ(Summary()[3], jackpotIcon + " 5");
    // The summary items are taken from the pool at the start of the run, long before the summary
    // panel is shown.
    EXPECT_EQ(pool->NumActive(), 4u);
    EXPECT_TRUE(view->LootboxOpenView.Root.ActiveSelf());

    // The box has landed: it waits, however long, for the player.
    TapWhenWaiting("LootboxOpenTap");
    // It opens by itself; then the science panel shows the balance without the reward.
    ASSERT_TRUE(rig.Until([this] { return StepWaits(); }));
    EXPECT_TRUE(view->LootboxRewardView.CurrencyContainer.ActiveSelf());
    EXPECT_EQ(view->LootboxRewardView.AmountText->Text(), "40");
    EXPECT_EQ(view->LootboxRewardView.CurrencyScoreCounter.Target(), scienceAfter - 40);
    ASSERT_TRUE(rig.Until([&] { return view->LootboxRewardView.CurrencyScoreCounter.Target() == scienceAfter; }))
        << "the flight counts the reward in";
    // The step's address is kept so that the check after 120 idle frames proves it is the very
    // same step and not a later one that also waits.
    const IAnimationProcess* waiting = sequence->Current();
    for (int i = 0; i < 120; ++i) rig.Frame();
    EXPECT_EQ(sequence->Current(), waiting) << "a panel waits for the tap";

    TapWhenWaiting("LootboxOpenTap");
    // The tap has to have moved the run off the science panel already. Were that finished step
    // still current, this wait could end on it and the card checks would read the wrong panel.
    ASSERT_TRUE(rig.Until([this] { return StepWaits(); }));
    EXPECT_TRUE(view->LootboxRewardView.CardInfoContainer.ActiveSelf());
    EXPECT_EQ(view->LootboxRewardView.NameText->Text(), first.Name);
    EXPECT_EQ(view->LootboxRewardView.AmountText->Text(), "3");
    TapWhenWaiting("LootboxOpenTap");
    ASSERT_TRUE(rig.Until([this] { return StepWaits(); }));
    EXPECT_EQ(view->LootboxRewardView.NameText->Text(), second.Name);
    EXPECT_TRUE(view->LootboxRewardView.Root.ActiveSelf());
    TapWhenWaiting("LootboxOpenTap");

    // The jackpot counter: hard currency and jackpot together, and no tap hurries it.
    ASSERT_TRUE(rig.Until([this] { return view->LootboxJackpotView.Root.ActiveSelf(); }));
    EXPECT_EQ(Reels(), (std::vector<int>{5, 0, 0, 0, 0, 0, 0}));
    // The tap below must land while the counter is still running. On a waiting step the same tap
    // would advance the run and prove nothing about speed.
    ASSERT_FALSE(StepWaits());
    // Clicked directly and not through the helper, so this tap has no part in the count checked at
    // the end.
    ASSERT_TRUE(rig.Click("LootboxOpenTap"));
    EXPECT_FLOAT_EQ(view->Animator->Speed(), 1.0f);
    EXPECT_FALSE(StepWaits());
    TapWhenWaiting("LootboxOpenTap");

    // The summary: its continue button ends it; the tap catcher takes no taps meanwhile.
    ASSERT_TRUE(rig.Until([this] { return StepWaits(); }));
    EXPECT_TRUE(view->LootboxAllRewardsView.Root.ActiveSelf());
    EXPECT_FALSE(view->RayCastTarget.RaycastTarget);
    for (const CardItemLootboxView* item : controller->SummaryItems()) EXPECT_FLOAT_EQ(item->Alpha(), 1.0f);
    EXPECT_EQ(TopWindow(), "AnimationLootboxOpen");
    TapWhenWaiting("LootboxContinue");

    ASSERT_TRUE(rig.Until([this] { return TopWindow() == "GameplayHud"; }));
    // One tap for the box, one for the science, two for the cards, one for the jackpot and one for
    // the continue button: 1 + 1 + 2 + 1 + 1 = 6.
    EXPECT_EQ(taps, 6);
    EXPECT_EQ(pool->NumActive(), 0u) << "every summary item is back in its pool";
    EXPECT_EQ(sciencePool->NumActive(), 0u) << "the science reward's flight is back in its pool";
    EXPECT_TRUE(controller->SummaryItems().empty());
    EXPECT_EQ(sequence->Pending(), 0u);
    EXPECT_FLOAT_EQ(view->Animator->Speed(), 1.0f);
}

TEST_F(LootboxScreens, ATapWhileAStepPlaysHurriesItOnceAndTheNextStepPlaysAtItsOwnSpeed) {
    OpenLootboxReply reply;
    reply.LootboxId = 1;
    // With only a hard reward the run is short: box, jackpot, summary.
    reply.HardReward = 7;
    Open(reply);
    ASSERT_FALSE(StepWaits());
    ASSERT_TRUE(rig.Click("LootboxOpenTap"));
    // A tap during a playing step raises the animator to four times its speed. The check after the
    // wait shows that the speed is back at 1 by the time the step is finished.
    EXPECT_FLOAT_EQ(view->Animator->Speed(), 4.0f);
    ASSERT_TRUE(rig.Until([this] { return StepWaits(); }));
    EXPECT_FLOAT_EQ(view->Animator->Speed(), 1.0f);
    // This tap reaches a waiting step, so it starts the next one instead of hurrying anything.
    ASSERT_TRUE(rig.Click("LootboxOpenTap"));
    EXPECT_FLOAT_EQ(view->Animator->Speed(), 1.0f) << "the box opens at its own speed";
    // No science and no cards: the jackpot, then the summary of one item.
    ASSERT_TRUE(rig.Until([this] { return StepWaits(); }));
    EXPECT_TRUE(view->LootboxJackpotView.Root.ActiveSelf());
    EXPECT_EQ(controller->SummaryItems().size(), 1u);
}

TEST_F(LootboxScreens, ACardTheClientLacksIsLeftOutAndAJackpotPastTheLimitIsHeldThere) {
    // The capture has to exist before the opening, since the missing card is logged while the
    // reply is being handled.
    core::LogCapture log;
    OpenLootboxReply reply;
    reply.LootboxId = 1;
    reply.CardRewards = {{987'654, 1}};
    // Adding the jackpot's 10 to the largest int64_t would overflow. The summary is expected to
    // show that largest value, so the sum stops at the limit.
    reply.HardReward = std::numeric_limits<int64_t>::max();
    reply.JackpotReward = 10;
    Open(reply);
    ASSERT_EQ(TopWindow(), "AnimationLootboxOpen");
    EXPECT_TRUE(log.Contains("987654"));
    // The dropped card leaves no empty item behind, and the jackpot is the only entry.
    ASSERT_EQ(Summary().size(), 1u);
    EXPECT_EQ(controller->SummaryItems()[0]->AmountText(), SIUtils::GetValue(std::numeric_limits<int64_t>::max()));

    TapWhenWaiting("LootboxOpenTap");
    ASSERT_TRUE(rig.Until([this] { return StepWaits(); }));
    // The parentheses matter: this builds seven elements of value 9, where braces would build the
    // two elements 7 and 9. Seven reels show 9,999,999 at most.
    EXPECT_EQ(Reels(), (std::vector<int>(7, 9))) << "more than the reels hold shows all nines";
    EXPECT_TRUE(log.Contains("is more than"));
    TapWhenWaiting("LootboxOpenTap");
    TapWhenWaiting("LootboxContinue");
    ASSERT_TRUE(rig.Until([this] { return TopWindow() == "GameplayHud"; }));
    EXPECT_EQ(pool->NumActive(), 0u);
}

TEST_F(LootboxScreens, ACardWhoseSkillTheTableLacksStillShowsItsPanelAndTheRunGoesOn) {
    auto settings = game->Resolve<ICardSettingsDatabase>();
    std::vector<CardSettingsVo> rows = settings->CardSettingsVos();
    // The row keeps its id and name and only its skill points to nothing, so the card is still
    // found and the failure is limited to the skill text. The changed rows must be set before the
    // opening reads them.
    rows.front().SkillId = 987'654;
    settings->SetCardSettingsVos(rows);
    const CardSettingsVo card = rows.front();
    core::LogCapture log;
    OpenLootboxReply reply;
    reply.LootboxId = 1;
    reply.CardRewards = {{card.Id, 2}};
    Open(reply);
    TapWhenWaiting("LootboxOpenTap");
    ASSERT_TRUE(rig.Until([this] { return StepWaits(); }));
    EXPECT_EQ(view->LootboxRewardView.NameText->Text(), card.Name);
    EXPECT_EQ(view->LootboxRewardView.SkillAmountText->Text(), "");
    EXPECT_TRUE(log.Contains("shows no skill strength"));
    TapWhenWaiting("LootboxOpenTap");
    // The step between the card panel and the summary takes its own tap, even though this reply
    // sets neither HardReward nor JackpotReward.
    TapWhenWaiting("LootboxOpenTap");
    TapWhenWaiting("LootboxContinue");
    ASSERT_TRUE(rig.Until([this] { return TopWindow() == "GameplayHud"; }));
}

TEST_F(LootboxScreens, TwoOpeningsAtOnceArePlayedOneAfterTheOtherInOneWindow) {
    OpenLootboxReply first;
    first.LootboxId = 1;
    first.HardReward = 1;
    OpenLootboxReply second = first;
    // The amounts 1 and 2 are the only difference between the replies, so the summary text tells
    // which opening is being played.
    second.HardReward = 2;
    // Both signals go out before any frame runs, so the second arrives while the first has not yet
    // played a step.
    game->Bus().Fire(SignalLootboxOpened(ValtorApiErrorCode::Success, first));
    game->Bus().Fire(SignalLootboxOpened(ValtorApiErrorCode::Success, second));
    rig.Frame();
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_EQ(TopWindow(), "AnimationLootboxOpen");
        ASSERT_EQ(controller->SummaryItems().size(), 1u);
        EXPECT_EQ(controller->SummaryItems()[0]->AmountText(), std::to_string(run));
        TapWhenWaiting("LootboxOpenTap");
        TapWhenWaiting("LootboxOpenTap");
        TapWhenWaiting("LootboxContinue");
        // After run 1 the wait ends when the summary shows "2". After run 2 it looks for "3",
        // which no reply carries, so it can end only on the emptied summary.
        const std::string next = std::to_string(run + 1);
        ASSERT_TRUE(rig.Until([&] {
            return controller->SummaryItems().empty() || controller->SummaryItems()[0]->AmountText() == next;
        }));
    }
    ASSERT_TRUE(rig.Until([this] { return TopWindow() == "GameplayHud"; }));
    EXPECT_EQ(TopWindow(), "GameplayHud");
    EXPECT_EQ(pool->NumActive(), 0u);
}

TEST_F(LootboxScreens, AChestTakesATapOnlyAfterItsEntryAndCreditsItsRewardOnce) {
    auto view = game->Resolve<ChestOpenView>();
    ItemEntity& hard = game->Resolve<ICurrenciesService>()->GetCurrency(ECurrencyType::Hard);
    const mpz_class before = hard.currencyAmount()->Value;
    // The reward is set by this signal alone, before the window is requested, and the view's value
    // is checked at once.
    game->Bus().Fire(SignalChestOpened(1500));
    EXPECT_EQ(view->ChestRewardValue(), SIUtils::GetValueWithSuffix(int32_t{1500}));
    // The request uses the name ChestOpenWindow, while the opened window appears on the stack as
    // ChestOpen.
    game->Bus().Fire(SignalWindowOpen(std::string("ChestOpenWindow")));
    rig.Frame();
    ASSERT_EQ(TopWindow(), "ChestOpen");

    ASSERT_TRUE(rig.Click("ChestOpenForeground"));
    EXPECT_EQ(hard.currencyAmount()->Value, before) << "a tap during the entry credits nothing";
    // The entry has to be over within these forty frames, or the next tap would be ignored like
    // the first.
    for (int i = 0; i < 40; ++i) rig.Frame();
    ASSERT_TRUE(rig.Click("ChestOpenForeground"));
    // The second tap comes with no frame in between, so crediting it too would leave the balance
    // at before + 3000.
    ASSERT_TRUE(rig.Click("ChestOpenForeground"));
    EXPECT_EQ(hard.currencyAmount()->Value, before + 1500) << "credited once";
    EXPECT_EQ(TopWindow(), "ChestOpen");
    ASSERT_TRUE(rig.Until([this] { return TopWindow() == "MultiplierUpdate"; }));
    // Checked again after the move to the next window, to show that leaving the chest does not
    // credit a second time.
    EXPECT_EQ(hard.currencyAmount()->Value, before + 1500);
}

TEST_F(LootboxScreens, AChestHiddenBeforeItsTapCreditsNothingAndOpensNothing) {
    ItemEntity& hard = game->Resolve<ICurrenciesService>()->GetCurrency(ECurrencyType::Hard);
    const mpz_class before = hard.currencyAmount()->Value;
    game->Bus().Fire(SignalChestOpened(300));
    game->Bus().Fire(SignalWindowOpen(std::string("ChestOpenWindow")));
    rig.Frame();
    game->Bus().Fire(SignalWindowBack());
    // Leaves 120 frames for anything delayed, such as a credit or a follow-up window, to show
    // itself before the checks.
    for (int i = 0; i < 120; ++i) rig.Frame();
    EXPECT_EQ(TopWindow(), "GameplayHud");
    EXPECT_EQ(hard.currencyAmount()->Value, before);
}

TEST_F(LootboxScreens, AChestPreviewShowsTheRangeOfItsLevelAndClosesOnItsButton) {
    auto view = game->Resolve<ChestPreviewView>();
    // The bounds come from the same level that the request names, so the text is compared with the
    // table and not with fixed numbers.
    const ChestVo chest = game->Resolve<IChestsService>()->GetByLevel(3);
    game->Bus().Fire(SignalChestPreviewRequest(3));
    game->Bus().Fire(SignalWindowOpen(std::string("ChestPreviewWindow")));
    rig.Frame();
    ASSERT_EQ(TopWindow(), "ChestPreviewWindow");
    EXPECT_EQ(view->RewardValue->Text(), SIUtils::GetValueWithSuffix(chest.RewardLowerBound) + " - " +
                                             SIUtils::GetValueWithSuffix(chest.RewardUpperBound));
    ASSERT_TRUE(rig.Click("ChestPreviewClose"));
    // No frame runs between the click and this check, so the button has to close the window within
    // the click itself.
    EXPECT_EQ(TopWindow(), "GameplayHud");
}

}  // namespace
}  // namespace tindrel::testing
