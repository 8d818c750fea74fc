// The meta screens played headless against the local backend served in this
// process over loopback HTTP: after wheel spins and a lootbox bought in the shop and opened
// the game's balances are the server's.

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <algorithm>
#include <memory>
#include <string>

#include "ecs/generated/Item/ItemEntity.h"
#include "foundation/content/cards/ILootboxSettingsDatabase.h"
#include "foundation/content/settings/SpinRewardsDatabase.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalInAppStoreScroll.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/input/EventSystem.h"
#include "platform/ui/widgets/Button.h"
#include "tests/app/HeadlessGameAgainstBackend.h"
#include "ui/framework/lootbox/LootboxOpenViews.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/gameplay/lootbox/AnimationProcess.h"
#include "ui/gameplay/lootbox/AnimationSequence.h"
#include "ui/gameplay/wheel/FortunesWheelViews.h"

namespace tindrel::testing {
namespace {

class MetaScreensAgainstLocalBackend : public GameAgainstLocalBackend {
protected:
};

TEST_F(MetaScreensAgainstLocalBackend, AfterPaidAndFreeSpinsTheGamesBalancesAreTheServers) {
    ASSERT_TRUE(Until([&] { return Composition.IsPlayable(); }));
    di::Container* game = Game();
    ASSERT_TRUE(game);
    auto spins = game->Resolve<SpinRewardsDatabase>();
    const std::int64_t price = spins->GetByType(ESpinType::Hard).SpinPrice;
    const int32_t max = spins->Settings.front().AdsMax;
    ASSERT_GT(max, 1);

    SetServerHard(price * 3);
    game->Resolve<IValtorApiManager>()->TokenValidation();
    ASSERT_TRUE(Until([&] { return Client().Hard == price * 3; }));

    auto view = game->Resolve<FortunesWheelView>();
    game->Bus().Fire(SignalWindowOpen(std::string("FortunesWheelWindow")));
    ASSERT_TRUE(Until([&] { return view->AdsSpinMaxCount->Text() == std::to_string(max); }));
    EXPECT_EQ(view->AdsSpinCount->Text(), std::to_string(max)) << "no spin used yet today";

    for (int spin = 0; spin < 2; ++spin) {
        SCOPED_TRACE(spin == 0 ? "paid spin" : "free spin");
        ui::Button& button = spin == 0 ? view->SpinByHard : view->SpinByAds;
        ASSERT_TRUE(button.IsInteractable());
        button.Click();
        ASSERT_FALSE(view->SpinByHard.Interactable) << "the ring turns";
        ASSERT_TRUE(Until([&] { return view->SpinByHard.Interactable; }));
        EXPECT_NE(view->SimpleRingAnimator->GetInteger("SelectedItem"), 0)
            << "the server's reward is on the wheel's sectors";
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Client(), Server());
    }

    // The statistics say the spins used, which the wheel counts down from.
    game->Resolve<IValtorApiManager>()->SpinRewards();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(view->AdsSpinCount->Text(), std::to_string(max - 1));
}

TEST_F(MetaScreensAgainstLocalBackend, ABoughtLootboxOpensTapByTapAndTheGamesBalancesAreTheServers) {
    ASSERT_TRUE(Until([&] { return Composition.IsPlayable(); }));
    di::Container* game = Game();
    ASSERT_TRUE(game);
    const auto& rows = game->Resolve<ILootboxSettingsDatabase>()->LootboxSettingsVos();
    const auto paid = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.Price > 0; });
    ASSERT_NE(paid, rows.end()) << "the content sells a lootbox";

    SetServerHard(paid->Price * 2);
    game->Resolve<IValtorApiManager>()->TokenValidation();
    ASSERT_TRUE(Until([&] { return Client().Hard == paid->Price * 2; }));
    const Balances before = Server();

    // Bought as a player buys it: the shop's lootbox row, then the box's buy button.
    // The shop lists lootboxes once the coach is unlocked, a level this fresh player has not reached.
    GameContentVo coach;
    coach.Key = GameContentType::Coach;
    game->Bus().Fire(SignalContentUnlocked(coach));
    // The offers of the first session pop up over the HUD; the player closes them.
    ASSERT_TRUE(Until([&] {
        if (TopWindow() == "OfferWindow") game->Bus().Fire(SignalWindowBack());
        if (TopWindow() == "MemberShipWindow") Click("MemberShipClose");
        return TopWindow() == "GameplayHud" && Stage().Events().IsEnabled();
    })) << TopWindow();
    // The HUD's shop button unlocks with a later level; until then the shop opens as the game opens it.
    if (!Click("GameplayHudInApp")) game->Bus().Fire(SignalWindowOpen(std::string("InappWindow")));
    ASSERT_TRUE(Until([&] { return TopWindow() == "InappWindow"; }));
    ASSERT_TRUE(Settle());
    // The lootboxes are the shop's last section: the shop scrolls to it as its
    // section buttons do.
    game->Bus().Fire(SignalInAppStoreScroll(EShopCategory::LootBoxes));
    for (int i = 0; i < 120; ++i) Frame();
    ASSERT_TRUE(Click("LootboxShopItem:" + std::to_string(paid->Id))) << "the shop lists the box";
    ASSERT_TRUE(Until([&] { return TopWindow() == "LootboxInfo"; })) << TopWindow();
    ASSERT_TRUE(Click("LootboxInfoBuy"));
    ASSERT_TRUE(Until([&] { return TopWindow() == "AnimationLootboxOpen"; }))
        << "the server sold the box and the client opened it";
    EXPECT_EQ(Server().Hard, before.Hard - paid->Price) << "the server took the price once";

    // Each step that waits for the player gets one tap, the summary its continue;
    // the player taps only once input is on (the HUD's pop-up queue holds it
    // off for a moment after the purchase).
    auto sequence = std::dynamic_pointer_cast<AnimationSequence>(game->Resolve<IAnimationSequence>());
    auto view = game->Resolve<AnimationLootboxOpenView>();
    ASSERT_TRUE(sequence && view);
    int taps = 0;
    while (TopWindow() == "AnimationLootboxOpen" && taps < 20) {
        ASSERT_TRUE(Until([&] {
            const IAnimationProcess* current = sequence->Current();
            return TopWindow() != "AnimationLootboxOpen" ||
                   (current != nullptr && current->IsCompleted() && Stage().Events().IsEnabled());
        }));
        if (TopWindow() != "AnimationLootboxOpen") break;
        const bool summary = view->LootboxAllRewardsView.Root.ActiveSelf();
        ASSERT_TRUE(Click(summary ? "LootboxContinue" : "LootboxOpenTap")) << "nothing to tap after " << taps;
        ++taps;
    }
    EXPECT_LT(taps, 20) << "the opening ends";
    ASSERT_TRUE(Until([&] { return !OnStack("AnimationLootboxOpen"); })) << TopWindow() << " after " << taps << " taps";
    EXPECT_EQ(sequence->Pending(), 0u);
    EXPECT_EQ(TopWindow(), "LootboxInfo") << "the purchase's wait closed on its answer: the player is back at the box";

    ASSERT_TRUE(Settle());
    const Balances server = Server();
    EXPECT_GE(server.Science, before.Science) << "the box's science is on the server";
    EXPECT_EQ(Client(), server);
}

}  // namespace
}  // namespace tindrel::testing
