// The hard-currency tournament played headless against the local backend
// served in this process over loopback HTTP: the game's player and a rival
// spend, the server's clock passes the tournament's end, and the previous
// tournament's window lists both with their places and rewards.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/content/skills/IGameplayBonuses.h"
#include "foundation/numbers/SIUtils.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "tests/app/HeadlessGameAgainstBackend.h"
#include "tests/local-backend/LocalBackendFixture.h"
#include "ui/framework/rankings/RankingViews.h"
#include "webapi/records/ApplicationInitializationReply.h"
#include "webapi/records/HardCurrencyLeaderboardReply.h"

namespace tindrel::testing {
namespace {

using R = RequestType;
using Code = ValtorApiErrorCode;

class TournamentAgainstLocalBackend : public GameAgainstLocalBackend {};

// Half of the pool to the first place and three tenths to the second, rounded down.
std::int64_t Share(std::int64_t total, std::int64_t percent) { return total / 100 * percent + total % 100 * percent / 100; }

TEST_F(TournamentAgainstLocalBackend, AfterTheEndTheLastTournamentWindowListsBothSpendersWithPlacesAndRewards) {
    ASSERT_TRUE(Until([&] { return Composition.IsPlayable(); }));
    di::Container* game = Game();
    ASSERT_TRUE(game);

    // The game's player buys a paid speed boost.
    const std::int64_t price = game->Resolve<IGameplayBonuses>()->SpeedBonus().Price;
    ASSERT_GT(price, 0);
    ASSERT_TRUE(FundPlayer(price * 2));
    const Balances before = Server();
    game->Bus().Fire(SignalWindowOpen(std::string("SpeedBoostWindow")));
    ASSERT_TRUE(Until([&] { return TopWindow() == "SpeedBoost"; }));
    ASSERT_TRUE(Click("SpeedBoostValtorButton"));
    ASSERT_TRUE(Until([&] { return TopWindow() == "ConfirmPurchase"; }));
    ASSERT_TRUE(Click("ConfirmPurchaseOk"));
    ASSERT_TRUE(Until([&] { return Server().Hard == before.Hard - price; }));
    ASSERT_TRUE(Settle());

    // A rival spends more on shop units.
    LocalPlayer rival(Backend, "rival");
    rival.Set("hard", 10'000);
    std::int64_t rivalSpent = 0;
    while (rivalSpent <= price) {
        ASSERT_EQ(rival.Send(R::BuyProduct, Buy(EProductType::Cat, "16")), Code::Success);
        rivalSpent += 16;
    }
    ASSERT_EQ(rival.Send(R::ApplicationInitialization), Code::Success);
    const std::string rivalNick = rival.Last<ApplicationInitializationReply>().Nick;
    ASSERT_EQ(rival.Send(R::HardCurrencyLeaderboard), Code::Success);
    const auto running = rival.Last<HardCurrencyLeaderboardReply>();
    ASSERT_EQ(running.OverallSpentSum, price + rivalSpent);
    ASSERT_GT(running.UpdateAt, Backend.Now());

    // The server's clock passes the end.
    AwayMilliseconds += running.UpdateAt - Backend.Now() + 1000;
    Frame();
    ASSERT_GE(Backend.Now(), running.UpdateAt);

    game->Bus().Fire(SignalWindowOpen(std::string("ValtorLeaderboardWindow")));
    ASSERT_TRUE(Until([&] { return TopWindow() == "ValtorLeaderboard"; })) << TopWindow();
    ASSERT_TRUE(Click("LastTournamentButton"));
    auto view = game->Resolve<LastTournamentView>();
    const auto& rows = view->Collection.GetItems();
    ASSERT_TRUE(Until([&] { return TopWindow() == "LastTournament" && rows.size() == 2; }))
        << TopWindow() << " rows " << rows.size();

    const std::int64_t total = price + rivalSpent;
    EXPECT_TRUE(rows[0]->Medal.GetNode().ActiveSelf());
    EXPECT_TRUE(rows[1]->Medal.GetNode().ActiveSelf());
    EXPECT_EQ(rows[0]->NickName->Text(), rivalNick);
    EXPECT_EQ(rows[0]->ScoreSpend->Text(), SIUtils::GetValueWithSuffix(rivalSpent));
    EXPECT_EQ(rows[0]->ScoreEarning->Text(), SIUtils::GetValueWithSuffix(Share(total, 50)));
    EXPECT_EQ(rows[1]->NickName->Text(), game->Resolve<PlayerProfile>()->Nick);
    EXPECT_EQ(rows[1]->ScoreSpend->Text(), SIUtils::GetValueWithSuffix(price));
    EXPECT_EQ(rows[1]->ScoreEarning->Text(), SIUtils::GetValueWithSuffix(Share(total, 30)));
    EXPECT_NE(rows[0]->Medal.Sprite, rows[1]->Medal.Sprite);

    // The reward was credited by the server.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Server().Hard, before.Hard - price + Share(total, 30));

    ASSERT_TRUE(Click("LastTournamentClose"));
    EXPECT_EQ(TopWindow(), "ValtorLeaderboard");
}

}  // namespace
}  // namespace tindrel::testing
