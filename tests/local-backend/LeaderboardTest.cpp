/*
 * Sends scores and spent amounts through a running backend and compares the places it answers with
 * places worked out here by a plain sort. The Boards fixture creates the players in order, Places
 * computes the expected ranks, and ScoreBoard and SpentBoard fetch a board as one player sees it.
 * Scores arrive through the ShareScore request, while spending is written straight into the
 * players table. The migration test takes a database back to a state without the rank counts and
 * reopens it, so that the upgrade has to build them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/local-backend/LocalBackendFixture.h"
#include "webapi/records/HardCurrencyLeaderboardReply.h"
#include "webapi/records/LeaderboardReply.h"
#include "webapi/requests/ScoreShare.h"

namespace tindrel::testing {
namespace {

using R = RequestType;
using Code = ValtorApiErrorCode;

// Returns a copy, because the client clears its recorded calls on the next send and a reference
// into them would not last. It uses EXPECT since gtest's ASSERT macros need a function that
// returns void.
LeaderboardReply ScoreBoard(LocalPlayer& player) {
    EXPECT_EQ(player.Send(R::Leaderboard), Code::Success);
    return player.Last<LeaderboardReply>();
}

HardCurrencyLeaderboardReply SpentBoard(LocalPlayer& player) {
    EXPECT_EQ(player.Send(R::HardCurrencyLeaderboard), Code::Success);
    return player.Last<HardCurrencyLeaderboardReply>();
}

// Digits compared as numbers of any size: the order the boards must give.
bool Greater(const std::string& a, const std::string& b) {
    // More digits means a larger number, so 100 beats 99 by length, where text order alone would
    // put 99 first. This holds for values without a sign or leading zeros.
    if (a.size() != b.size()) return a.size() > b.size();
    return a > b;
}

// Players created in order (so their ids rise), each with one score.
class Boards : public ::testing::Test {
protected:
    Boards() : backend(folder.Path() / "backend.db") {}

    void Make(const std::vector<std::string>& scores) {
        for (std::size_t i = 0; i < scores.size(); ++i) {
            players.push_back(std::make_unique<LocalPlayer>(backend, "p" + std::to_string(i)));
            ASSERT_EQ(players.back()->Send(R::ShareScore, ScoreShare{{}, scores[i]}), Code::Success);
        }
    }

    // Each player's expected place (-1 when unranked), value first and id on a tie.
    static std::vector<std::int32_t> Places(const std::vector<std::string>& values) {
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < values.size(); ++i) {
            // A value of 0 never enters the order, so its place stays at the -1 set below.
            if (values[i] != "0") order.push_back(i);
        }
        // The indexes start out rising and a stable sort keeps equal values in that order, so the
        // older player wins a tie: of the two 100s in Scores, index 3 gets place 3 and index 5
        // gets place 4.
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return Greater(values[a], values[b]); });
        std::vector<std::int32_t> places(values.size(), -1);
        for (std::size_t k = 0; k < order.size(); ++k) places[order[k]] = static_cast<std::int32_t>(k + 1);
        return places;
    }

    // Members are destroyed in reverse order: the players go first, as they refer to the backend,
    // then the server stops, and last the folder with the database file is removed.
    TempFolder folder;
    RunningBackend backend;
    std::vector<std::unique_ptr<LocalPlayer>> players;
};

// Values that cross digit counts, share a bucket, tie, exceed 64 bits, and 0.
const std::vector<std::string> Scores{"9",   "10", "99", "100", "0",  "100", "12345678901234567890123",
                                      "101", "5",  "19", "1",   "11", "10"};

TEST_F(Boards, TheScoreBoardRanksByValueThenByAgeAndLeavesNothingEarnedUnranked) {
    Make(Scores);
    const auto places = Places(Scores);
    // Filled with the nicknames the server itself reports, each put at its expected place, so the
    // test needs no knowledge of how nicknames are made.
    std::vector<std::string> expectedTop(players.size());
    for (std::size_t i = 0; i < players.size(); ++i) {
        const auto reply = ScoreBoard(*players[i]);
        ASSERT_TRUE(reply.MyPlace.has_value());
        EXPECT_EQ(reply.MyPlace->Place, places[i]) << "score " << Scores[i];
        EXPECT_EQ(reply.MyPlace->Score, Scores[i]);
        // An unranked player has place -1, which would give index -2.
        if (places[i] > 0) expectedTop[places[i] - 1] = reply.MyPlace->Nickname;
    }
    // Of 13 players 12 are ranked; the board lists ten, so places 11 and 12 (scores 5 and 1) and
    // the empty slot left by the unranked player are cut.
    expectedTop.resize(10);
    const auto top = ScoreBoard(*players[0]).Top;
    ASSERT_EQ(top.size(), 10u);
    for (std::size_t k = 0; k < top.size(); ++k) {
        EXPECT_EQ(top[k].Place, static_cast<std::int32_t>(k + 1));
        EXPECT_EQ(top[k].Nickname, expectedTop[k]) << "place " << k + 1;
    }

    // A new score moves the player between buckets; a score of 0 takes the place away.
    std::vector<std::string> next = Scores;
    // The leader falls to 3, the 9 drops to 0 and the 1 rises to 100000. Index 10 then leads, 101
    // stays second, and indexes 0 and 4 are both unranked. Two of the new scores are lower than
    // the old ones, so a shared score must replace the stored one even when it is worse.
    next[6] = "3";
    next[0] = "0";
    next[10] = "100000";
    for (std::size_t i : {6u, 0u, 10u}) {
        ASSERT_EQ(players[i]->Send(R::ShareScore, ScoreShare{{}, next[i]}), Code::Success);
    }
    const auto moved = Places(next);
    for (std::size_t i = 0; i < players.size(); ++i) {
        EXPECT_EQ(ScoreBoard(*players[i]).MyPlace->Place, moved[i]) << "score " << next[i];
    }
}

TEST_F(Boards, TheSpendingBoardRanksWhatWasSpentAndItsPoolCountsOnlySpending) {
    const std::vector<std::int64_t> spent{9, 10, 99, 100, 0, 100, 5'000'000'000'000, 101, 5, -3};
    Make(std::vector<std::string>(spent.size(), "0"));
    std::vector<std::string> values;
    std::int64_t pool = 0;
    for (std::size_t i = 0; i < spent.size(); ++i) {
        // Written by SQL behind the service's back, so the board has to follow the table itself
        // and not just the service's own requests.
        players[i]->Set("hard_spent", spent[i]);
        values.push_back(spent[i] > 0 ? std::to_string(spent[i]) : "0");
        // The -3 counts as 0 here, as it does for the ranking, which makes the pool 5000000000424.
        pool += std::max<std::int64_t>(spent[i], 0);
    }
    const auto places = Places(values);
    for (std::size_t i = 0; i < players.size(); ++i) {
        const auto reply = SpentBoard(*players[i]);
        ASSERT_TRUE(reply.MyPlace.has_value());
        EXPECT_EQ(reply.MyPlace->Place, places[i]) << "spent " << spent[i];
        EXPECT_EQ(reply.OverallSpentSum, pool);
    }
    const auto top = SpentBoard(*players[0]).Top;
    ASSERT_EQ(top.size(), 8u) << "the unranked are not listed";
    EXPECT_EQ(top.front().Score, "5000000000000");
    EXPECT_EQ(top.back().Score, "5");

    // With the largest spender back at 0 the pool must shrink to 424 and the player who spent 101
    // must move up to first place.
    players[6]->Set("hard_spent", 0);
    const auto after = SpentBoard(*players[6]);
    EXPECT_EQ(after.MyPlace->Place, -1);
    EXPECT_EQ(after.OverallSpentSum, pool - spent[6]);
    EXPECT_EQ(SpentBoard(*players[7]).MyPlace->Place, 1);
}


// A database whose players were stored before the boards' counts existed: the
// step that brings the counts fills them from the stored rows.
TEST(BoardsMigrationTest, PlayersStoredBeforeTheCountsAreRankedAfterTheUpgrade) {
    TempFolder folder;
    const auto file = folder.Path() / "backend.db";
    const std::vector<std::string> scores{"50", "7", "0", "123", "51"};
    const std::vector<std::int64_t> spent{4, 0, 9, 9, 1};
    {
        // The inner block closes this backend before the file is opened again below.
        RunningBackend backend(file);
        for (std::size_t i = 0; i < scores.size(); ++i) LocalPlayer(backend, "p" + std::to_string(i));
        localbackend::Database& db = backend.Db();
        auto lock = db.Lock();
        // Removing the two version rows makes the next open run those steps again, although a
        // later step is still recorded as done.
        db.Execute(
            "DROP TRIGGER players_rank_insert; DROP TRIGGER players_rank_score; DROP TRIGGER players_rank_spent;"
            "DROP TRIGGER players_rank_delete; DROP INDEX players_by_score; DROP INDEX players_by_hard_spent;"
            "DROP INDEX players_by_score_bucket; DROP INDEX players_by_spent_bucket; DROP TABLE rank_buckets;"
            // A file of the server before the boards and the referral credits,
            // which already had the later step of the log table.
            "DROP TABLE referral_transactions; DELETE FROM schema_migrations WHERE version IN (10, 11);");
        for (std::size_t i = 0; i < scores.size(); ++i) {
            // The triggers are already gone, so these values reach the rows without being counted
            // anywhere.
            db.Prepare("UPDATE players SET score = ?1, hard_spent = ?2 WHERE id = (SELECT player_id FROM devices WHERE device_id = ?3)")
                .Bind(1, scores[i])
                .Bind(2, spent[i])
                .Bind(3, "p" + std::to_string(i))
                .Run();
        }
    }
    RunningBackend backend(file);
    // Scores in falling order are 123, 51, 50 and 7, with 0 unranked. For spending, the two 9s tie
    // and the older player, index 2, comes first.
    const std::vector<std::int32_t> scorePlaces{3, 4, -1, 1, 2};
    const std::vector<std::int32_t> spentPlaces{3, -1, 1, 2, 4};
    for (std::size_t i = 0; i < scores.size(); ++i) {
        LocalPlayer player(backend, "p" + std::to_string(i));
        EXPECT_EQ(ScoreBoard(player).MyPlace->Place, scorePlaces[i]) << "score " << scores[i];
        const auto board = SpentBoard(player);
        EXPECT_EQ(board.MyPlace->Place, spentPlaces[i]) << "spent " << spent[i];
        EXPECT_EQ(board.OverallSpentSum, 23);
        EXPECT_EQ(player.Send(R::GetReferralsList), Code::Success) << "its table is there";
    }
}

}  // namespace
}  // namespace tindrel::testing
