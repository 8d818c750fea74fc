/*
 * Plays the fortune wheel from the window's opening to the end of a spin, with the server's side
 * simulated. Taps go through the rig and show up as counted API calls, while replies are fired as
 * signals on the game's bus, followed by one frame so that the view can catch up. The tests then
 * read labels, buttons and ring animator values. A spin needs its steps in order: statistics
 * first, then a tap, then the reply with the won key, then enough frames for the ring to stop. The
 * last test checks the odds rounding without a game.
 */
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ecs/generated/Item/ItemEntity.h"
#include "foundation/content/settings/SpinRewardsDatabase.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/signals/SignalHardBalance.h"
#include "foundation/signals/SignalNotEnoughHard.h"
#include "foundation/signals/SignalSpinRewardWin.h"
#include "foundation/signals/SignalSpinRewardsGame.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/IClock.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/widgets/Button.h"
#include "tests/startup/StartupRig.h"
#include "tests/support/core/ManualClock.h"
#include "ui/framework/windows/WindowController.h"
#include "ui/gameplay/wheel/FortuneWheelChancesController.h"
#include "ui/gameplay/wheel/FortunesWheelController.h"
#include "ui/gameplay/wheel/FortunesWheelViews.h"

namespace tindrel::testing {
namespace {

// The wheel of a player whose tutorial is done, opened as the HUD opens it and
// played through taps, with the backend's replies fired as the facade fires them.
class FortunesWheel : public ::testing::Test {
protected:
    void SetUp() override {
        game = rig.EnterGame();
        ASSERT_TRUE(game);
        view = game->Resolve<FortunesWheelView>();
        wheel = game->Resolve<FortunesWheelController>();
        spins = game->Resolve<SpinRewardsDatabase>();
        // The cast gives null if the project binds another IClock, and the assertion below then
        // stops the test before the clock is used.
        clock = std::dynamic_pointer_cast<ManualClock>(rig.Composition->ProjectContainer().Resolve<core::IClock>());
        ASSERT_TRUE(clock);
        // The rig's network time and the project's clock are separate objects. Setting both to the
        // same instant makes the timestamps the tests send agree with the network time.
        clock->SetUnixMilliseconds(rig.Clock->NetworkTimeMM().Value());
        // The balance of 1000 is the reference for the later checks that the wheel itself debits
        // and credits nothing.
        SetHard(1000);
        game->Bus().Fire(SignalWindowOpen(std::string("FortunesWheelWindow")));
        rig.Frame();
        ASSERT_EQ(TopWindow(), "FortunesWheelWindow");
    }

    // Takes for granted that at least one window is open.
    std::string TopWindow() { return game->Resolve<WindowController>()->Stack().back()->Name(); }
    void SetHard(int32_t balance) { game->Bus().Fire(SignalHardBalance(balance)); }
    mpz_class Hard() {
        return game->Resolve<ICurrenciesService>()->GetCurrency(ECurrencyType::Hard).currencyAmount()->Value;
    }
    // Delivers the statistics reply. The first value counts the spins already used, not those
    // left, and the second is in Unix milliseconds.
    void Stats(int32_t adSpinsUsed, int64_t lastSpin) {
        SpinStatsReply reply;
        reply.AdSpinsAmount = adSpinsUsed;
        reply.LastSpinDate = lastSpin;
        game->Bus().Fire(SignalSpinRewardsGame(reply));
        rig.Frame();
    }
    // Delivers the spin reply. Success is the default, and a failure is sent with an empty key.
    void Win(const std::string& key, ValtorApiErrorCode code = ValtorApiErrorCode::Success) {
        SpinReply reply;
        reply.Key = key;
        game->Bus().Fire(SignalSpinRewardWin(reply, code));
        rig.Frame();
    }
    // Keeps the order of the reward list, which the tests rely on: the key at index n belongs to
    // sector n + 1.
    std::vector<std::string> Available(ESpinType type) {
        std::vector<std::string> keys;
        for (const auto& reward : spins->GetSpinRewardList(type)) {
            if (reward.IsAvailable) keys.push_back(reward.Key);
        }
        return keys;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) rig.Frame();
    }

    StartupRig rig;
    di::Container* game = nullptr;
    std::shared_ptr<FortunesWheelView> view;
    std::shared_ptr<FortunesWheelController> wheel;
    std::shared_ptr<SpinRewardsDatabase> spins;
    std::shared_ptr<ManualClock> clock;
};

TEST_F(FortunesWheel, TheStatsReplyFillsTheCountsAndBothWheels) {
    const int32_t max = spins->Settings.front().AdsMax;
    // With a maximum of 1, one used spin would leave none, and the free spin container would
    // rightly be hidden below.
    ASSERT_GT(max, 1) << "the demo content gives more than one free spin a day";
    Stats(1, clock->UnixMilliseconds());
    EXPECT_EQ(view->AdsSpinCount->Text(), std::to_string(max - 1)) << "the reply counts the spins used today";
    EXPECT_EQ(view->AdsSpinMaxCount->Text(), std::to_string(max));
    EXPECT_EQ(view->SpinHardPrice->Text(), std::to_string(spins->GetByType(ESpinType::Hard).SpinPrice));
    EXPECT_TRUE(view->SpinByAdsContainer.ActiveSelf());
    EXPECT_FALSE(view->Timer.ActiveSelf());
    EXPECT_EQ(wheel->CurrentSpinType(), ESpinType::Hard);
    for (size_t n = 0; n < Available(ESpinType::Hard).size(); ++n) {
        EXPECT_FALSE(view->SimpleRewards[n].Text->Text().empty()) << "sector " << n;
        EXPECT_NE(view->SimpleRewards[n].Image.Sprite, "icons/star") << "sector " << n;
    }
    EXPECT_FALSE(view->GoldRewards[0].Text->Text().empty());

    // More spins used than allowed: a negative count, no free spin, the countdown.
    Stats(max + 2, clock->UnixMilliseconds());
    EXPECT_EQ(view->AdsSpinCount->Text(), "-2");
    EXPECT_FALSE(view->SpinByAdsContainer.ActiveSelf());
    EXPECT_TRUE(view->Timer.ActiveSelf());
    EXPECT_TRUE(wheel->TimerActive());
}

TEST_F(FortunesWheel, AHardSpinSelectsTheSectorOfTheWonKeyAndLeavesTheBalanceToTheServer) {
    Stats(0, clock->UnixMilliseconds());
    const auto keys = Available(ESpinType::Hard);
    ASSERT_GE(keys.size(), 2u);
    ASSERT_TRUE(rig.Click("FortunesWheelSpinByHard"));
    EXPECT_EQ(rig.Api->Count("Spin"), 1u);
    EXPECT_EQ(Hard(), 1000) << "the server debits the spin, not the wheel";
    EXPECT_FALSE(view->SpinByHard.Interactable);
    EXPECT_FALSE(view->Close.Interactable);
    // The result is ignored because the button is locked by now. What matters is that the request
    // count stays at 1.
    rig.Click("FortunesWheelSpinByHard");
    EXPECT_EQ(rig.Api->Count("Spin"), 1u) << "no second spin while the ring turns";

    Win(keys[1]);
    EXPECT_TRUE(view->SimpleRingAnimator->GetBool("Select"));
    // Sectors count from one, so keys[1] selects 2. That leaves 0 free to mean that the key is not
    // on this wheel.
    EXPECT_EQ(view->SimpleRingAnimator->GetInteger("SelectedItem"), 2);
    // Read after the reply, so the later comparison counts only the requests made while the ring
    // turns and stops.
    const size_t validations = rig.Api->Count("TokenValidation");
    Frames(170);
    EXPECT_FALSE(view->SpinByHard.Interactable) << "the buttons wait for the ring";
    // Together with the 170 above this makes 190 frames, and the buttons come back somewhere in
    // the last 20. A change to the length of the turn has to fit this window or move it.
    Frames(20);
    EXPECT_TRUE(view->SpinByHard.Interactable);
    EXPECT_EQ(rig.Api->Count("TokenValidation"), validations + 1) << "the server's balance is asked for";

    // A reward of the other wheel is not on this one: sector 0.
    Frames(190);
    const std::string gold = Available(ESpinType::Gold).front();
    // The sector 0 check only means something if the simple wheel does not hold this key as well.
    ASSERT_EQ(std::count(keys.begin(), keys.end(), gold), 0);
    ASSERT_TRUE(rig.Click("FortunesWheelSpinByHard"));
    Win(gold);
    EXPECT_EQ(view->SimpleRingAnimator->GetInteger("SelectedItem"), 0);
}

TEST_F(FortunesWheel, AFailedSpinResetsTheRingsShowsTheCodeAndKeepsTheBalance) {
    Stats(0, clock->UnixMilliseconds());
    ASSERT_TRUE(rig.Click("FortunesWheelSpinByHard"));
    Win("", ValtorApiErrorCode::CantDeditCurrency);
    EXPECT_EQ(Hard(), 1000);
    // The buttons are back within the single frame that Win runs. A failed spin has no ring turn
    // to wait for, unlike a successful one.
    EXPECT_TRUE(view->SpinByHard.Interactable);
    EXPECT_EQ(TopWindow(), "ErrorMessage");
}

TEST_F(FortunesWheel, AWonKeyTheContentLacksIsLoggedAndTheWheelComesBack) {
    Stats(0, clock->UnixMilliseconds());
    // Capturing starts before the tap and lasts to the end of the test, so it covers the reply and
    // the whole turn.
    core::LogCapture log;
    ASSERT_TRUE(rig.Click("FortunesWheelSpinByHard"));
    Win("no_such_reward");
    EXPECT_EQ(view->SimpleRingAnimator->GetInteger("SelectedItem"), 0) << "no sector holds it";
    Frames(190);
    EXPECT_TRUE(view->SpinByHard.Interactable) << "the ring stops and the buttons come back";
    EXPECT_EQ(Hard(), 1000) << "nothing credited";
    bool logged = false;
    for (const auto& line : log.Lines()) logged = logged || line.find("no_such_reward") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(FortunesWheel, ShortOfHardTheWheelDoesNotSpinAndNamesTheMissingAmount) {
    Stats(0, clock->UnixMilliseconds());
    const int32_t price = spins->GetByType(ESpinType::Hard).SpinPrice;
    // Three short of the price: a price of 50 would leave a balance of 47, and the signal must
    // report 50 - 47 = 3.
    SetHard(price - 3);
    // Starts at -1 so that a signal that never arrives cannot be mistaken for a reported amount.
    int64_t missing = -1;
    auto listen = game->Bus().Subscribe<SignalNotEnoughHard>([&](const SignalNotEnoughHard& s) { missing = s._value; });
    ASSERT_TRUE(rig.Click("FortunesWheelSpinByHard"));
    // The refusal happens before the request, so the server is not asked at all.
    EXPECT_EQ(rig.Api->Count("Spin"), 0u);
    EXPECT_EQ(missing, 3);
    EXPECT_TRUE(view->SpinByHard.Interactable);
}

TEST_F(FortunesWheel, AnAdSpinTurnsTheSimpleWheelAndCountsDownAfterTheLastOne) {
    const int32_t max = spins->Settings.front().AdsMax;
    // Leaves exactly one free spin. The tap takes the count from 1 to 0 with no new statistics
    // reply in between.
    Stats(max - 1, clock->UnixMilliseconds());
    ASSERT_TRUE(rig.Click("FortunesWheelSpinByAds"));
    EXPECT_EQ(rig.Api->Count("Spin"), 1u) << "the no-ads wrapper completes the video at once";
    EXPECT_EQ(view->AdsSpinCount->Text(), "0");
    EXPECT_TRUE(wheel->TimerActive());
    // An exact comparison, which holds only while the manual clock stands still between the tap
    // and this line.
    EXPECT_EQ(wheel->NextSpinTime(), clock->UtcNow().AddDays(1)) << "one day after this spin";
    EXPECT_TRUE(view->Timer.ActiveSelf());
    // Free spins draw from the same rewards as hard ones, so the first available key of that list
    // is sector 1.
    Win(Available(ESpinType::Hard).front());
    EXPECT_EQ(view->SimpleRingAnimator->GetInteger("SelectedItem"), 1);

    // The countdown's end asks for the statistics once.
    clock->AdvanceSeconds(24 * 3600 + 1);
    // Counted after the clock has moved but before a frame has run. Three frames may add only one
    // request, so an expired countdown must not ask again on each frame.
    const size_t before = rig.Api->Count("SpinRewards");
    Frames(3);
    EXPECT_EQ(rig.Api->Count("SpinRewards"), before + 1);
    EXPECT_EQ(view->TimeLeft->Text(), "00:00:00");
}

TEST_F(FortunesWheel, SwitchingShowsTheGoldWheelAndTheOddsFollow) {
    Stats(0, clock->UnixMilliseconds());
    Frames(190);
    ASSERT_TRUE(rig.Click("FortunesWheelSwitch"));
    EXPECT_EQ(wheel->CurrentSpinType(), ESpinType::Gold);
    // The same price label and spin button serve both wheels, and the current spin type decides
    // what they show and do. The tap on the hard spin button further down therefore spins the gold
    // wheel.
    EXPECT_EQ(view->SpinHardPrice->Text(), std::to_string(spins->GetByType(ESpinType::Gold).SpinPrice));
    EXPECT_FALSE(view->SpinByAdsContainer.ActiveSelf()) << "no free spins on the gold wheel";
    Frames(2);
    EXPECT_NE(rig.Element("FortunesWheelSpinByHard"), nullptr);

    auto chances = game->Resolve<FortuneWheelChancesView>();
    ASSERT_TRUE(rig.Click("FortunesWheelChances"));
    EXPECT_EQ(TopWindow(), "FortuneWheelChances");
    // This is the full list, not the one filtered by availability, so the first row of odds is the
    // first gold reward either way.
    const auto& gold = spins->GetSpinRewardList(ESpinType::Gold);
    EXPECT_EQ(chances->Items[0].RewardNameText->Text(), spins->GetReward(gold.front().Key).Name);
    EXPECT_FALSE(chances->Items[0].OddsText->Text().empty());
    ASSERT_TRUE(rig.Click("FortuneWheelChancesClose"));
    EXPECT_EQ(TopWindow(), "FortunesWheelWindow");

    ASSERT_TRUE(rig.Click("FortunesWheelSpinByHard"));
    Win(Available(ESpinType::Gold).back());
    // The last available key has index size - 1, which makes its sector equal to the size of the
    // list. The value is read from the gold ring's animator.
    EXPECT_EQ(view->GoldRingAnimator->GetInteger("SelectedItem"), static_cast<int>(Available(ESpinType::Gold).size()));
}

TEST(FortuneWheelChancesOdds, TheChanceIsShownInPercentToTwoDecimals) {
    struct Case {
        float Chance;
        double Odds;
    };
    // 0.33333 becomes 33.333 percent and is shown as 33.33. The comparison allows only a few units
    // in the last place of a double, so the result has to be rounded as a double: the nearest
    // float to 33.33 would already fail.
    for (const Case& c : {Case{0.125f, 12.5}, Case{0.33333f, 33.33}, Case{1.0f, 100.0}, Case{0.0f, 0.0}}) {
        EXPECT_DOUBLE_EQ(FortuneWheelChancesController::Odds(c.Chance), c.Odds) << c.Chance;
    }
}

}  // namespace
}  // namespace tindrel::testing
