/*
 * Buys and opens lootboxes on a running backend and checks the jackpot pool, the payout, the list
 * of winners and the draws. WithJackpot sets the odds to 0, 1 or 0.5, which makes the outcome
 * certain in the first two tests and mixed in the third. Buying feeds the pool and a later opening
 * may pay it out, so the tests buy a paid box before opening it. Two tests also destroy the
 * backend and build another on the same database file, to show that this state is kept there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "tests/local-backend/LocalBackendFixture.h"
#include "webapi/records/ApplicationInitializationReply.h"
#include "webapi/records/GetJackpotPoolReply.h"
#include "webapi/records/GetJackpotWinnersInfoReply.h"
#include "webapi/records/OpenLootboxReply.h"
#include "webapi/records/TokenValidationReply.h"
#include "webapi/requests/Lootbox.h"

namespace tindrel::testing {
namespace {

using R = RequestType;
using Code = ValtorApiErrorCode;

// The demo pack's jackpot starts at 1000 and takes 5 % of a purchase; its
// cheapest paid lootbox (2) costs 50, lootbox 3 costs 150 and lootbox 1 is free.
localbackend::ContentPack WithJackpot(double probability, std::int32_t winners = 10) {
    // A local copy, so the changed odds stay within the calling test.
    localbackend::ContentPack content = DemoContent();
    content.Jackpot.Probability = probability;
    content.Jackpot.WinnersQuantity = winners;
    return content;
}

// Hands back the code rather than expecting Success, because one step needs the purchase to be
// refused.
Code BuyLootbox(LocalPlayer& player, int id) { return player.Send(R::BuyProduct, Buy(EProductType::Lootbox, std::to_string(id))); }

OpenLootboxReply Open(LocalPlayer& player, int id) {
    Lootbox request;
    request.LootboxId = id;
    // Not an ASSERT: the fatal macros contain a bare return and don't compile in a function that
    // returns a value.
    EXPECT_EQ(player.Send(R::OpenLootbox, request), Code::Success);
    return player.Last<OpenLootboxReply>();
}

GetJackpotPoolReply Pool(LocalPlayer& player) {
    EXPECT_EQ(player.Send(R::GetJackpotPool), Code::Success);
    return player.Last<GetJackpotPoolReply>();
}

using WinnerRow = std::tuple<std::int32_t, std::int64_t, std::int64_t, std::string>;

// Keeps the rows in the order of the reply, so comparing two results also checks the order of the
// winners.
std::vector<WinnerRow> Winners(LocalPlayer& player) {
    EXPECT_EQ(player.Send(R::GetJackpotWinnersInfo), Code::Success);
    std::vector<WinnerRow> rows;
    for (const Winner& w : player.Last<GetJackpotWinnersInfoReply>().Winners) rows.emplace_back(w.UserId, w.Reward, w.Windate, w.Nick);
    return rows;
}

TEST(JackpotTest, ThePoolStartsAtItsTableValueAndTakesItsShareOfLootboxPurchasesOnly) {
    TempFolder folder;
    const auto content = WithJackpot(0.0);
    RunningBackend backend(folder.Path() / "backend.db", {}, content);
    LocalPlayer player(backend, "p");
    struct Step {
        const char* Name;
        std::function<void()> Act;
        std::int64_t Pool;
    };
    // The steps share one player and one pool, so their order matters. Each share is rounded down
    // by itself: 1000 + 2 (of 2.5) = 1002, then 1002 + 7 (of 7.5) = 1009; adding the fractions up
    // first would give 1010. The last step opens the box bought in the third.
    const Step steps[] = {
        {"untouched", [] {}, 1000},
        {"a unit", [&] { ASSERT_EQ(player.Send(R::BuyProduct, Buy(EProductType::Cat, "16")), Code::Success); }, 1000},
        {"lootbox 2: 5 % of 50, rounded down", [&] { ASSERT_EQ(BuyLootbox(player, 2), Code::Success); }, 1002},
        {"a refused purchase", [&] { player.Set("hard", 1); ASSERT_EQ(BuyLootbox(player, 3), Code::NoHardCurrency); }, 1002},
        {"lootbox 3: 5 % of 150, rounded down", [&] { player.Set("hard", 150); ASSERT_EQ(BuyLootbox(player, 3), Code::Success); }, 1009},
        {"an opening that does not win", [&] { EXPECT_EQ(Open(player, 2).JackpotReward, 0); }, 1009},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        // A failed ASSERT inside a step leaves only its lambda, so the pool is still checked
        // afterwards.
        step.Act();
        const auto pool = Pool(player);
        EXPECT_EQ(pool.Pool, step.Pool);
        // The win date stays 0 as long as nobody has won.
        EXPECT_EQ(pool.WinDate, 0);
    }
    EXPECT_TRUE(Winners(player).empty());
}

TEST(JackpotTest, AWinPaysThePoolWhichStartsAgainAndTheLatestWinnersOutliveARestart) {
    TempFolder folder;
    const auto file = folder.Path() / "backend.db";
    // Certain wins and room for two winners: with three players winning in turn, the first must
    // drop off the list.
    const auto content = WithJackpot(1.0, 2);
    auto backend = std::make_unique<RunningBackend>(file, localbackend::ServiceSettings{}, content);
    std::vector<WinnerRow> expected;
    for (const char* device : {"a", "b", "c"}) {
        SCOPED_TRACE(device);
        LocalPlayer player(*backend, device);
        ASSERT_EQ(BuyLootbox(player, 2), Code::Success);
        // A free lootbox has no chance, however sure the paid ones are.
        EXPECT_EQ(Open(player, 1).JackpotReward, 0);
        ASSERT_EQ(player.Send(R::TokenValidation), Code::Success);
        // Read after the free box has been opened, so whatever that box paid is already included
        // and the difference below comes from the paid box alone.
        const std::int32_t before = player.Last<TokenValidationReply>().Balance;
        const auto opened = Open(player, 2);
        EXPECT_EQ(opened.JackpotReward, 1002);
        ASSERT_EQ(player.Send(R::TokenValidation), Code::Success);
        // The jackpot is paid on top of the box's own hard reward. It is 1002 for each player,
        // since every win puts the pool back to 1000 and the next purchase adds 2.
        EXPECT_EQ(player.Last<TokenValidationReply>().Balance, before + opened.HardReward + 1002);
        const auto pool = Pool(player);
        EXPECT_EQ(pool.Pool, 1000);
        // The backend's clock runs in milliseconds, the win date in seconds.
        EXPECT_EQ(pool.WinDate, backend->Now() / 1000);
        ASSERT_EQ(player.Send(R::ApplicationInitialization), Code::Success);
        expected.emplace_back(static_cast<std::int32_t>(player.Id()), 1002, backend->Now() / 1000,
                              player.Last<ApplicationInitializationReply>().Nick);
        // Moves the clock on by 60 seconds, so that the three wins carry different dates.
        backend->Advance(60'000);
    }
    // The two latest, oldest first: the client shows the last one at the top.
    expected.erase(expected.begin());
    // Saved now because the clock belongs to the backend that is about to be destroyed.
    const std::int64_t now = backend->Now();
    {
        LocalPlayer a(*backend, "a");
        EXPECT_EQ(Winners(a), expected);
    }
    // The old backend is gone before the new one opens the same file; the block above has already
    // ended the player that used it.
    backend.reset();
    backend = std::make_unique<RunningBackend>(file, localbackend::ServiceSettings{}, content);
    backend->SetNow(now);
    LocalPlayer a(*backend, "a");
    EXPECT_EQ(Winners(a), expected);
    EXPECT_EQ(Pool(a).Pool, 1000);
    EXPECT_EQ(Pool(a).WinDate, std::get<2>(expected.back()));
}

// The draws continue from the state kept in the file: a run restarted half-way
// wins exactly where an uninterrupted run with the same seed does.
TEST(JackpotTest, TheDrawsAreReproducibleFromTheDatabaseAcrossARestart) {
    const auto content = WithJackpot(0.5);
    localbackend::ServiceSettings settings;
    settings.StartingHard = 10'000;
    // Plays one full run in a folder of its own and returns the five jackpot rewards. The backend
    // is rebuilt just before opening number restartAfter, counted from 0; -1 never matches, so
    // that run goes uninterrupted.
    auto run = [&](int restartAfter) {
        TempFolder folder;
        const auto file = folder.Path() / "backend.db";
        auto backend = std::make_unique<RunningBackend>(file, settings, content);
        auto player = std::make_unique<LocalPlayer>(*backend, "p");
        // All purchases come before the first opening, so the pool stands at 1000 + 5 × 2 = 1010:
        // the first win pays 1010 and later ones 1000. The rewards therefore depend on the stored
        // pool as well as on the draws.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(BuyLootbox(*player, 2), Code::Success);
        std::vector<std::int64_t> rewards;
        for (int i = 0; i < 5; ++i) {
            if (i == restartAfter) {
                // The player was built on the backend, so it is released first.
                player.reset();
                backend.reset();
                backend = std::make_unique<RunningBackend>(file, settings, content);
                // Logs in as the same device, whose unopened boxes must have survived in the file
                // for the remaining openings to succeed.
                player = std::make_unique<LocalPlayer>(*backend, "p");
            }
            rewards.push_back(Open(*player, 2).JackpotReward);
        }
        return rewards;
    };
    const auto straight = run(-1);
    EXPECT_EQ(run(2), straight);
    // Both outcomes occur, so the comparison says something.
    EXPECT_NE(std::count(straight.begin(), straight.end(), 0), 0);
    // Between one and four openings without a win. With none or five, a restart that disturbed the
    // draws could go unnoticed.
    EXPECT_NE(std::count(straight.begin(), straight.end(), 0), 5);
}

}  // namespace
}  // namespace tindrel::testing
