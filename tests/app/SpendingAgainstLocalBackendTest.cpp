// Spending Valtor in the game, played headless against the local backend served
// in this process over loopback HTTP: a paid speed boost and a multiplied
// offline-earnings claim, each charged once by the server, after which the
// game's balances are the server's.

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/board/HangarsManager.h"
#include "economy/offline/OfflineEarningManager.h"
#include "ecs/generated/Item/ItemEntity.h"
#include "foundation/content/economy/IOfflineEarningDatabase.h"
#include "foundation/content/skills/IGameplayBonuses.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/IItemFactories.h"
#include "foundation/interfaces/IProfileManager.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/items/Unit.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalAppFocus.h"
#include "foundation/signals/SignalOfflineEarningClaimed.h"
#include "foundation/signals/SignalSpeedBoost.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/input/EventSystem.h"
#include "tests/app/HeadlessGameAgainstBackend.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel::testing {
namespace {

// Adds to the backend fixture a reading of the Soft balance and a check that a fresh token
// validation leaves the shown balances as they were.
class SpendingAgainstLocalBackend : public GameAgainstLocalBackend {
protected:
    mpz_class Soft() {
        return Game()->Resolve<ICurrenciesService>()->GetCurrency(ECurrencyType::Soft).currencyAmount()->Value;
    }

    // The balances the next token validation brings are the ones the client shows.
    void ExpectTheValidatedBalancesAreTheServers() {
        // Taken before the validation on purpose. Comparing client and server afterwards would
        // also pass if the client had been wrong and the validation had just corrected it;
        // comparing with this copy catches that.
        const Balances shown = Client();
        Game()->Resolve<IValtorApiManager>()->TokenValidation();
        // A failed ASSERT returns from this helper only, and the calling test goes on.
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Client(), Server());
        EXPECT_EQ(Client(), shown);
    }
};

TEST_F(SpendingAgainstLocalBackend, APaidSpeedBoostIsChargedOnceAndTheGamesBalancesAreTheServers) {
    ASSERT_TRUE(Until([&] { return Composition.IsPlayable(); }));
    di::Container* game = Game();
    ASSERT_TRUE(game);
    // The price is read from the game's content, so the test follows a change of price; it must be
    // above zero for the charge to be visible.
    const std::int64_t price = game->Resolve<IGameplayBonuses>()->SpeedBonus().Price;
    ASSERT_GT(price, 0);
    // Funding for three boosts leaves room for a mistaken second charge to go through and be seen.
    // At a price of 50, one charge leaves 50 less than before and two would leave 100 less.
    ASSERT_TRUE(FundPlayer(price * 3));
    const Balances before = Server();
    std::vector<std::int64_t> boosts;
    // Declared after the vector its handler writes to, so it is destroyed first.
    auto subscription = game->Bus().Subscribe<SignalSpeedBoost>(
        [&](const SignalSpeedBoost& signal) { boosts.push_back(signal.Seconds); });

    game->Bus().Fire(SignalWindowOpen(std::string("SpeedBoostWindow")));
    // The window is requested as "SpeedBoostWindow" but reports itself on top as "SpeedBoost".
    ASSERT_TRUE(Until([&] { return TopWindow() == "SpeedBoost"; }));
    ASSERT_TRUE(Click("SpeedBoostValtorButton"));
    ASSERT_TRUE(Until([&] { return TopWindow() == "ConfirmPurchase"; })) << TopWindow() << " " << Client().Hard;
    ASSERT_TRUE(Click("ConfirmPurchaseOk"));
    ASSERT_TRUE(Until([&] { return !boosts.empty(); })) << "the server's answer casts the boost";
    // The wait above ends at the first boost. Settling before the count gives a duplicate signal
    // or a second charge time to arrive.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(boosts.size(), 1u);
    EXPECT_EQ(Server().Hard, before.Hard - price) << "the server took the price once";
    EXPECT_EQ(Client(), Server());
    ExpectTheValidatedBalancesAreTheServers();
}

TEST_F(SpendingAgainstLocalBackend, AMultipliedOfflineClaimIsChargedOncePaysOnceAndTheGamesBalancesAreTheServers) {
    ASSERT_TRUE(Until([&] { return Composition.IsPlayable(); }));
    di::Container* game = Game();
    ASSERT_TRUE(game);
    const OfflineEarningVo settings = game->Resolve<IOfflineEarningDatabase>()->GetOfflineEarningVo();
    ASSERT_GT(settings.HardCost, 0);
    // Twice the cost, so that a repeated charge could be paid and would show in the server's
    // balance.
    ASSERT_TRUE(FundPlayer(settings.HardCost * 2));
    const Balances before = Server();

    // A cat races on the track.
    auto profile = game->Resolve<PlayerProfile>();
    auto hangars = game->Resolve<HangarsManager>();
    while (profile->Hangars.empty()) hangars->Add(*profile);
    auto unit = game->Resolve<IUnitFactory>()->Create(5);
    // The unit has to be in the profile's items as well as in the hangar slot, so both are set.
    game->Resolve<IProfileManager>()->AddItem(*profile, unit);
    hangars->Occupy(*profile, 0, unit, HangarItemAddType::Add);
    ASSERT_TRUE(Settle());
    // Windows that came up in the meantime are closed first, so that the drag starts from the
    // hangar and not from a window over it.
    ASSERT_TRUE(CloseWhatComes());
    ASSERT_TRUE(Drag("DragHangar1", "Runway"));
    // The drag is what puts the unit to work. Checking it here separates a failed drag from
    // missing earnings later on.
    ASSERT_TRUE(unit->IsWorking) << TopWindow() << " hangars " << profile->Hangars.size() << " units " << profile->Units.size();
    ASSERT_TRUE(Settle());

    // Two hours away; the return asks the server for the time.
    std::vector<mpz_class> claimed;
    auto subscription = game->Bus().Subscribe<SignalOfflineEarningClaimed>(
        [&](const SignalOfflineEarningClaimed& signal) { claimed.push_back(signal.Amount); });
    game->Bus().Fire(SignalAppFocus(false));
    // The clock moves between losing and regaining focus, so the 7,200,000 milliseconds count as
    // time away. Moving it before the focus is lost would put the two hours inside play.
    AwayMilliseconds = 2 * 3600 * 1000;
    Frame();
    game->Bus().Fire(SignalAppFocus(true));
    ASSERT_TRUE(CloseWhatComes("OfflineEarningsWindow")) << "the window offers the earnings, not " << TopWindow();
    // The offer and the Soft balance are both read while the window is still open, before the
    // claim can change either.
    const mpz_class offered = game->Resolve<OfflineEarningManager>()->OfflineEarnings.Value;
    ASSERT_GT(offered, 0);
    const mpz_class soft = Soft();

    ASSERT_TRUE(Click("OfflineEarningsValtorButton"));
    ASSERT_TRUE(Until([&] { return TopWindow() == "ConfirmPurchase"; }));
    ASSERT_TRUE(Click("ConfirmPurchaseOk"));
    ASSERT_TRUE(Until([&] { return TopWindow() == "GameplayHud"; })) << "the charged claim closes the window";
    ASSERT_TRUE(Settle());
    // Comparing the whole list checks the amount and the number of claims together: an offer of
    // 100 with a multiplier of 3 must give exactly one entry of 300.
    EXPECT_EQ(claimed, std::vector<mpz_class>{offered * settings.MultiplyHard});
    // An exact match, so it also requires that no other Soft income arrives between reading the
    // balance and this line.
    EXPECT_EQ(Soft(), soft + offered * settings.MultiplyHard);
    EXPECT_EQ(Server().Hard, before.Hard - settings.HardCost) << "the server took the price once";
    EXPECT_EQ(Client(), Server());
    ExpectTheValidatedBalancesAreTheServers();
}

}  // namespace
}  // namespace tindrel::testing
