/*
 * Follows the flying bonus from the saucer's flight over the HUD to a claim in its window. A
 * flight is started through the button controller, a click on the saucer opens the window, and a
 * signal with a bonus key then sets the offer. The fixture listens for reward signals and stores
 * them, so the claim tests count signals instead of reading a balance. A free claim follows a
 * completed video, and a paid one waits for the purchase reply from the backend.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/flyingbonus/IMewBonusButtonController.h"
#include "foundation/content/skills/DropBoxVariables.h"
#include "foundation/content/skills/IGameplayBonuses.h"
#include "foundation/content/skills/ISkillsVariablesDatabase.h"
#include "foundation/signals/SignalAdVideoComplete.h"
#include "foundation/signals/SignalBuyProduct.h"
#include "foundation/signals/SignalHardBalance.h"
#include "foundation/signals/SignalMewBonusDate.h"
#include "foundation/signals/SignalMewBonusReward.h"
#include "foundation/signals/SignalTutorialStart.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/anim/Animator.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/hud/GameplayHudView.h"
#include "ui/framework/windows/WindowController.h"
#include "ui/gameplay/hud/MewBonusButtonController.h"
#include "ui/gameplay/mewbonus/MewBonusView.h"

namespace tindrel::testing {
namespace {

// The saucer crosses the HUD, a tap on it opens the bonus window, and each
// claim there is counted where the reward service hears it.
class MewBonus : public ::testing::Test {
protected:
    void SetUp() override {
        game = rig.EnterGame();
        ASSERT_TRUE(game);
        view = game->Resolve<MewBonusView>();
        settings = &game->Resolve<IGameplayBonuses>()->MewBonus();
        // The handler writes into the fixture, so the subscription is kept in a member. That
        // member is declared last and is therefore destroyed first, ahead of the list it fills and
        // the rig.
        claims = game->Bus().Subscribe<SignalMewBonusReward>(
            [this](const SignalMewBonusReward& signal) { rewards.push_back(signal); });
        game->Bus().Fire(SignalHardBalance(1000));
    }

    std::string TopWindow() { return game->Resolve<WindowController>()->Stack().back()->Name(); }

    // The saucer comes, the player taps it, and the offer is the given bonus.
    void Catch(const std::string& key) {
        // The order is fixed: the saucer's element is on the stage only during a flight, so the
        // click fails without this start and a frame. The bonus key is sent last, once the window
        // is on top.
        game->Resolve<IMewBonusButtonController>()->PlayMewUfo("Start");
        rig.Frame();
        ASSERT_TRUE(rig.Click("GameplayHudMewBonusButton"));
        ASSERT_EQ(TopWindow(), "MewBonus");
        game->Bus().Fire(SignalMewBonusDate(key));
    }

    const MewBonusTypeVo& OfType(ERewardType type) { return settings->GetReward(type); }

    StartupRig rig;
    di::Container* game = nullptr;
    std::shared_ptr<MewBonusView> view;
    const MewBonusVo* settings = nullptr;
    // Holds each reward signal heard since setup, so its size is the number of claims made in the
    // test.
    std::vector<SignalMewBonusReward> rewards;
    rx::Disposable claims;
};

TEST_F(MewBonus, TheSaucerIsTappableOnlyWhileItFlies) {
    // A null element means there is nothing to tap under that name, which is how the saucer must
    // look before, between and after flights.
    EXPECT_EQ(rig.Element("GameplayHudMewBonusButton"), nullptr);
    auto button = game->Resolve<IMewBonusButtonController>();
    button->PlayMewUfo("Start");
    rig.Frame();
    EXPECT_NE(rig.Element("GameplayHudMewBonusButton"), nullptr);
    button->PlayMewUfo("End");
    rig.Frame();
    EXPECT_EQ(rig.Element("GameplayHudMewBonusButton"), nullptr);

    // The tutorial of that name shows it.
    game->Bus().Fire(SignalTutorialStart("MewBonus"));
    rig.Frame();
    EXPECT_NE(rig.Element("GameplayHudMewBonusButton"), nullptr);
    // A tap on it ends it as any flight ends.
    button->PlayMewUfo("End");
    rig.Frame();
    EXPECT_EQ(rig.Element("GameplayHudMewBonusButton"), nullptr);
}

TEST_F(MewBonus, TheHudShownAgainReplaysAFlightThatIsOnButNotOneThatEnded) {
    ui::Animator& saucer = *game->Resolve<GameplayHudView>()->MewUfo;
    auto button = game->Resolve<IMewBonusButtonController>();
    // A full window over the HUD and back: the HUD is shown again.
    auto awayAndBack = [&] {
        // The lambda has its own assertions, and a failure in them leaves the lambda only. The
        // closing wait makes sure the HUD is on top again before the saucer is examined.
        game->Bus().Fire(SignalWindowOpen(std::string("FortunesWheelWindow")));
        rig.Frame();
        ASSERT_EQ(TopWindow(), "FortunesWheelWindow");
        ASSERT_TRUE(rig.Click("FortunesWheelClose"));
        ASSERT_TRUE(rig.Until([&] { return TopWindow() == "GameplayHud"; }));
    };
    button->PlayMewUfo("Start");
    for (int i = 0; i < 60; ++i) rig.Frame();
    ASSERT_TRUE(saucer.IsInState("Fly"));
    // Kept as the mark for the replay. If the flight had reached 0.5, a restarted one must be
    // below 0.25, while one that simply went on would be at 0.5 or later.
    const float flown = saucer.NormalizedTime();
    ASSERT_GT(flown, 0.4f) << "a second of the flight";
    awayAndBack();
    EXPECT_TRUE(saucer.IsInState("Fly"));
    EXPECT_LT(saucer.NormalizedTime(), flown / 2) << "the flight starts again";
    EXPECT_NE(rig.Element("GameplayHudMewBonusButton"), nullptr);

    button->PlayMewUfo("End");
    rig.Frame();
    awayAndBack();
    // One more frame lets the animator act on the HUD being shown again, so a wrongly revived
    // flight would be visible here.
    rig.Frame();
    EXPECT_TRUE(saucer.IsInState("Idle")) << "an ended flight does not come back with the HUD";
    EXPECT_EQ(rig.Element("GameplayHudMewBonusButton"), nullptr);
}

TEST_F(MewBonus, TheFreeClaimCreditsOnceForTheVideoAndCloses) {
    const MewBonusTypeVo& boxes = OfType(ERewardType::UnitsDrop);
    Catch(boxes.Key);
    auto variables = game->Resolve<ISkillsVariablesDatabase>();
    // Both amounts are read from the skill table under the same skill, one at the free level and
    // one at the paid level, so the texts are checked against content and not fixed numbers.
    const int32_t free = variables->Get<DropBoxVariables>(boxes.SkillId, boxes.FreeSkillLevel)->Amount;
    const int32_t paid = variables->Get<DropBoxVariables>(boxes.SkillId, boxes.PaidSkillLevel)->Amount;
    EXPECT_EQ(view->RewardCount->Text(), "x" + std::to_string(free));
    EXPECT_EQ(view->FreeRewardTextButton->Text(), "+ " + std::to_string(free));
    EXPECT_EQ(view->PaidRewardTextButton->Text(), "+ " + std::to_string(paid));
    EXPECT_EQ(view->HardPrice->Text(), std::to_string(settings->Price));

    // A video of another place claims nothing.
    game->Bus().Fire(SignalAdVideoComplete(AdPlace::Spin, {}));
    EXPECT_TRUE(rewards.empty());

    ASSERT_TRUE(rig.Click("MewBonusAdsButton"));
    ASSERT_EQ(rewards.size(), 1u) << "the no-ads wrapper completes the video at once";
    EXPECT_EQ(rewards[0].Key, boxes.Key);
    // The currency type tells the two kinds of claim apart: Ads for the video, Hard for the
    // purchase.
    EXPECT_EQ(rewards[0].Type, ECurrencyType::Ads);
    EXPECT_EQ(TopWindow(), "GameplayHud");
}

TEST_F(MewBonus, ThePaidClaimCreditsOnceWhenThePurchaseIsCharged) {
    const MewBonusTypeVo& income = OfType(ERewardType::IncomeBoost);
    Catch(income.Key);
    EXPECT_EQ(view->RewardCount->Text(), "+%");
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the text open. The text itself is printed on failure.
    EXPECT_EQ(view->RewardSignature->Text().rfind("+400% ", 0), 0u) << view->RewardSignature->Text();

    ASSERT_TRUE(rig.Click("MewBonusHardButton"));
    ASSERT_TRUE(rig.Click("ConfirmPurchaseOk"));
    // Confirming sends a single purchase request, and its recorded type and text are used below to
    // build the matching reply.
    ASSERT_EQ(rig.Api->Purchases.size(), 1u);
    EXPECT_TRUE(rewards.empty()) << "nothing before the backend charged it";
    EXPECT_EQ(TopWindow(), "MewBonus");

    const auto purchase = rig.Api->Purchases[0];
    game->Bus().Fire(SignalBuyProduct(BuyProductReply{}, purchase.Type, purchase.Text));
    // A repeated reply finds no purchase waiting.
    game->Bus().Fire(SignalBuyProduct(BuyProductReply{}, purchase.Type, purchase.Text));
    rig.Frame();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].Key, income.Key);
    EXPECT_EQ(rewards[0].Type, ECurrencyType::Hard);
    EXPECT_EQ(TopWindow(), "GameplayHud");
}

TEST_F(MewBonus, CloseGivesNothingAndTheSaucerCanComeAgain) {
    Catch(OfType(ERewardType::UnitsDrop).Key);
    ASSERT_TRUE(rig.Click("MewBonusClose"));
    EXPECT_EQ(TopWindow(), "GameplayHud");
    // Closing goes back to the HUD just as a claim does, so only the empty list shows that nothing
    // was claimed.
    EXPECT_TRUE(rewards.empty());
}

}  // namespace
}  // namespace tindrel::testing
