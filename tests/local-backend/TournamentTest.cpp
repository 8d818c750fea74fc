/*
 * Runs weekly spending tournaments against a local backend whose clock the tests set themselves.
 * Players spend by buying shop units, the clock is moved past the end, and the results, rewards
 * and new board are then read back through ordinary game requests. The helpers send one request
 * and return its reply, so the tests compare plain values. The second test also closes and reopens
 * the backend over the same database file.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "tests/local-backend/LocalBackendFixture.h"
#include "webapi/records/ApplicationInitializationReply.h"
#include "webapi/records/HardCurrencyLeaderboardReply.h"
#include "webapi/records/PreviousTournamentStatsReply.h"
#include "webapi/records/TokenValidationReply.h"

namespace tindrel::testing {
namespace {

using R = RequestType;
using Code = ValtorApiErrorCode;
using Row = std::tuple<std::int32_t, std::string, std::int64_t, std::string>;

// In milliseconds, like the backend's clock: 604,800,000.
constexpr std::int64_t Week = 7 * 86'400'000LL;

// Buys units of the shop at their table prices, spending exactly `amount`.
void Spend(LocalPlayer& player, int amount) {
    // Takes the dearest unit that still fits, so 10 becomes 8 + 2 and 6 becomes 4 + 2. The amount
    // must be even, because the cheapest unit costs 2. The price also serves as the product id.
    for (int price : {16, 8, 4, 2}) {
        while (amount >= price) {
            ASSERT_EQ(player.Send(R::BuyProduct, Buy(EProductType::Cat, std::to_string(price))), Code::Success);
            amount -= price;
        }
    }
}

std::string Nick(LocalPlayer& player) {
    EXPECT_EQ(player.Send(R::ApplicationInitialization), Code::Success);
    return player.Last<ApplicationInitializationReply>().Nick;
}

std::int32_t Hard(LocalPlayer& player) {
    EXPECT_EQ(player.Send(R::TokenValidation), Code::Success);
    return player.Last<TokenValidationReply>().Balance;
}

HardCurrencyLeaderboardReply Board(LocalPlayer& player) {
    EXPECT_EQ(player.Send(R::HardCurrencyLeaderboard), Code::Success);
    return player.Last<HardCurrencyLeaderboardReply>();
}

PreviousTournamentStatsReply Previous(LocalPlayer& player) {
    EXPECT_EQ(player.Send(R::GetPreviousTournamentStats), Code::Success);
    return player.Last<PreviousTournamentStatsReply>();
}

// Keeps the order of the reply, so comparing rows checks the ranking as well as the values.
std::vector<Row> Rows(const PreviousTournamentStatsReply& reply) {
    std::vector<Row> rows;
    for (const auto& entry : reply.Top) rows.emplace_back(entry.Place, entry.Nickname, entry.Score, entry.Reward);
    return rows;
}

TEST(TournamentTest, AnEndedTournamentKeepsItsBoardPaysItsPlacesOnceAndStartsAnew) {
    TempFolder folder;
    RunningBackend backend(folder.Path() / "backend.db");
    LocalPlayer a(backend, "a"), b(backend, "b"), c(backend, "c"), d(backend, "d");
    Spend(a, 32);
    Spend(b, 16);
    Spend(c, 8);
    Spend(d, 2);
    // No tournament has ended yet, so there are no results to show.
    EXPECT_TRUE(Previous(a).Top.empty());
    const auto running = Board(a);
    EXPECT_EQ(running.OverallSpentSum, 58);
    ASSERT_GT(running.UpdateAt, backend.Now());
    ASSERT_LE(running.UpdateAt, backend.Now() + Week);

    // The clock stands exactly on the end, and that moment already belongs to the next tournament.
    backend.SetNow(running.UpdateAt);
    // The first request after the end is a purchase: it counts in the new tournament only.
    Spend(b, 4);

    // Half, three tenths and a fifth of the 58 spent, rounded down; the fourth place wins nothing.
    const std::vector<Row> expected{{1, Nick(a), 32, "29"}, {2, Nick(b), 16, "17"}, {3, Nick(c), 8, "11"}, {4, Nick(d), 2, "0"}};
    // Of the 58 spent, half is 29, three tenths is 17.4 and a fifth is 11.6, which gives 29, 17
    // and 11. The 4 that b spent after the end is in neither the total nor b's score.
    const auto previous = Previous(c);
    EXPECT_EQ(Rows(previous), expected);
    EXPECT_EQ(previous.Total, 58);
    EXPECT_EQ(Rows(Previous(d)), expected);
    // Players start with 100. Rewards reach a and b although neither asked for the results after
    // the end, and reading them twice, by c and by d, pays nobody again.
    EXPECT_EQ(Hard(a), 100 - 32 + 29);
    EXPECT_EQ(Hard(b), 100 - 16 + 17 - 4);
    EXPECT_EQ(Hard(c), 100 - 8 + 11);
    EXPECT_EQ(Hard(d), 100 - 2);

    const auto next = Board(b);
    EXPECT_EQ(next.UpdateAt, running.UpdateAt + Week);
    EXPECT_EQ(next.OverallSpentSum, 4);
    ASSERT_TRUE(next.MyPlace.has_value());
    EXPECT_EQ(next.MyPlace->Place, 1);
    EXPECT_EQ(next.MyPlace->Score, "4");
}

TEST(TournamentTest, ResultsAndTheRunningTournamentOutliveARestartAndALaterCloseReplacesThem) {
    TempFolder folder;
    const auto file = folder.Path() / "backend.db";
    // Held by pointer so that the backend can be destroyed and built again over the same file
    // within the test.
    auto backend = std::make_unique<RunningBackend>(file);
    std::int64_t end = 0;
    std::string nick;
    {
        // This player refers to the backend, so its scope must close before the backend is reset.
        LocalPlayer a(*backend, "a");
        Spend(a, 10);
        end = Board(a).UpdateAt;
        nick = Nick(a);
        backend->SetNow(end + 1);
        EXPECT_EQ(Rows(Previous(a)), (std::vector<Row>{{1, nick, 10, "5"}}));
    }
    // Read before the reset, then given to the new backend so that it resumes in the same period.
    const std::int64_t now = backend->Now();
    backend.reset();
    backend = std::make_unique<RunningBackend>(file);
    backend->SetNow(now);
    LocalPlayer a(*backend, "a");
    LocalPlayer b(*backend, "b");
    EXPECT_EQ(Rows(Previous(a)), (std::vector<Row>{{1, nick, 10, "5"}}));
    EXPECT_EQ(Board(a).UpdateAt, end + Week);
    // Still 95 after the restart: the reward of 5 was paid once.
    EXPECT_EQ(Hard(a), 100 - 10 + 5);

    // Three periods pass after b's spending: the next results are b's alone, and
    // the running tournament is the one of the period the clock is in.
    Spend(b, 6);
    // The clock now stands one millisecond past end + 3 weeks. The period with b's 6 closed at end
    // + 1 week, and the two empty periods after it did not replace its results.
    backend->Advance(3 * Week);
    const auto previous = Previous(a);
    EXPECT_EQ(Rows(previous), (std::vector<Row>{{1, Nick(b), 6, "3"}}));
    EXPECT_EQ(previous.Total, 6);
    const auto board = Board(a);
    EXPECT_GT(board.UpdateAt, backend->Now());
    EXPECT_LE(board.UpdateAt, backend->Now() + Week);
    EXPECT_EQ(board.OverallSpentSum, 0);
}

}  // namespace
}  // namespace tindrel::testing
