/*
 * Validates and stores a player's score, builds the two leaderboards, and reports membership stock
 * and tournament results. A player's place is found without comparing against the whole table:
 * players in the same rank bucket are compared by value, and rank_buckets supplies the totals for
 * the buckets above. Board 0 there is the score and board 1 the hard currency spent, with their
 * digit-count totals under boards 2 and 3.
 */
#include "local-backend/service/RankingRequests.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "local-backend/service/Tournament.h"
#include "webapi/records/AvailableMembershipsReply.h"
#include "webapi/records/WebApiEnums.h"
#include "webapi/records/HardCurrencyLeaderboardReply.h"
#include "webapi/records/LeaderboardReply.h"
#include "webapi/requests/ScoreShare.h"

namespace tindrel::localbackend {

using Code = ValtorApiErrorCode;

namespace {

// The bucket of a board value, written exactly as the indexes of the schema
// write it so that the planner uses them.
#define TINDREL_RANK_BUCKET(column) "(length(" column ") * 100 + CAST(substr(" column ", 1, 2) AS INTEGER))"

// How many ranked players are ahead of a value in the buckets above its own:
// those of more digits from the digit counts (board + 2), then those of the
// same digit count in higher buckets.
std::int64_t PlayersInBucketsAbove(Database& db, std::int64_t board, std::int64_t bucket) {
    // A bucket is the digit count times 100 plus the first two digits: 12345 gives 512, and 7
    // gives 107. For 512 the digit count is 5, so the first query sums the lengths above 5 and the
    // second the buckets from 513 to 599.
    const std::int64_t digits = bucket / 100;
    Statement longer = db.Prepare("SELECT COALESCE(SUM(players), 0) FROM rank_buckets WHERE board = ?1 AND bucket > ?2");
    longer.Bind(1, board + 2).Bind(2, digits);
    Statement higher = db.Prepare(
        "SELECT COALESCE(SUM(players), 0) FROM rank_buckets WHERE board = ?1 AND bucket > ?2 AND bucket < ?3");
    higher.Bind(1, board).Bind(2, bucket).Bind(3, (digits + 1) * 100);
    return (longer.Step() ? longer.Int(0) : 0) + (higher.Step() ? higher.Int(0) : 0);
}

}  // namespace

Outcome RankingRequests::ShareScore() {
    auto request = Read<ScoreShare>();
    if (request.Score.empty()) return Fail(Code::NoScore);
    // Tested before the digit check so that a negative number gets its own error code.
    if (request.Score.front() == '-') return Fail(Code::ScoreCannotBeLessThanZero);
    if (!std::all_of(request.Score.begin(), request.Score.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return Fail(Code::ScoreParseError);
    }
    // Leading zeros are cut because the ranking goes by length first: 0042 becomes 42. For 000 the
    // search finds nothing, and the minimum keeps the last digit, giving 0.
    std::string score = request.Score.substr(std::min(request.Score.find_first_not_of('0'), request.Score.size() - 1));
    // The limit applies to the trimmed text, so leading zeros do not count against it.
    if (score.size() > static_cast<std::size_t>(_settings.MergeScoreShareDigitLimit)) {
        return Fail(Code::ScoreCannotBeMoreThanLimit);
    }
    _db.Prepare("UPDATE players SET score = ?1 WHERE id = ?2").Bind(1, score).Bind(2, Me().Id).Run();
    return Fail(Code::Success);
}

Outcome RankingRequests::Leaderboard() {
    constexpr std::int64_t TopSize = 10;
    LeaderboardReply reply;
    // Scores are text, so longer ones come first and equal lengths compare digit by digit: 100
    // beats 99. This needs scores without leading zeros, as ShareScore stores them. Equal scores
    // go to the lower id.
    Statement top = _db.Prepare(
        "SELECT nick, membership, score FROM players WHERE score <> '0' "
        "ORDER BY length(score) DESC, score DESC, id LIMIT ?1");
    top.Bind(1, TopSize);
    while (top.Step()) {
        reply.Top.push_back({top.Text(0), static_cast<std::int32_t>(reply.Top.size() + 1),
                             static_cast<std::int32_t>(top.Int(1)), top.Text(2)});
    }
    const Player& me = Me();
    // The place stays -1 for a player whose score is 0, who is not ranked.
    LeaderboardPlace place{me.Nick, -1, me.Membership, me.Score};
    if (place.Score != "0") {
        Statement bucket = _db.Prepare("SELECT " TINDREL_RANK_BUCKET("score") " FROM players WHERE id = ?1");
        bucket.Bind(1, me.Id);
        const std::int64_t myBucket = bucket.Step() ? bucket.Int(0) : 0;
        // Counts those ahead within the player's own bucket, in the same order as the top list,
        // ties included, so that both agree on a place.
        Statement ahead = _db.Prepare(
            "SELECT COUNT(*) FROM players WHERE score <> '0' AND " TINDREL_RANK_BUCKET("score") " = ?1 AND "
            "(length(score) > ?2 OR (length(score) = ?2 AND (score > ?3 OR (score = ?3 AND id < ?4))))");
        ahead.Bind(1, myBucket)
            .Bind(2, static_cast<std::int64_t>(place.Score.size()))
            .Bind(3, place.Score)
            .Bind(4, me.Id);
        const std::int64_t inBucket = ahead.Step() ? ahead.Int(0) : 0;
        // With 3 ahead in the bucket and 40 in the buckets above, the place is 1 + 3 + 40 = 44.
        place.Place = ClampToInt32(1 + inBucket + PlayersInBucketsAbove(_db, 0, myBucket));
    }
    reply.MyPlace = place;
    return Ok(reply);
}

Outcome RankingRequests::HardLeaderboard() {
    const TournamentRules& rules = _settings.Tournament;
    HardCurrencyLeaderboardReply reply;
    Statement top = _db.Prepare(
        "SELECT nick, membership, hard_spent FROM players WHERE hard_spent > 0 ORDER BY hard_spent DESC, id LIMIT ?1");
    top.Bind(1, std::int64_t{rules.TopSize});
    while (top.Step()) {
        reply.Top.push_back({top.Text(0), static_cast<std::int32_t>(reply.Top.size() + 1),
                             static_cast<std::int32_t>(top.Int(1)), std::to_string(top.Int(2))});
    }
    // The pool, summed saturating as the tournament's close sums it.
    Statement pool = _db.Prepare("SELECT spent FROM rank_buckets WHERE board = 3 AND spent > 0");
    // Board 3 is the digit-count side of board 1, so reading it alone counts no spending twice.
    while (pool.Step()) {
        const std::int64_t spent = pool.Int(0);
        // The test subtracts from the maximum because adding first could overflow before the
        // comparison.
        reply.OverallSpentSum = spent > INT64_MAX - reply.OverallSpentSum ? INT64_MAX : reply.OverallSpentSum + spent;
    }
    const Player& me = Me();
    Statement mine = _db.Prepare(
        "SELECT nick, membership, hard_spent, " TINDREL_RANK_BUCKET("hard_spent") " FROM players WHERE id = ?1");
    mine.Bind(1, me.Id);
    if (mine.Step()) {
        const std::int64_t spent = mine.Int(2);
        LeaderboardPlace place{mine.Text(0), -1, static_cast<std::int32_t>(mine.Int(1)), std::to_string(spent)};
        if (spent > 0) {
            const std::int64_t myBucket = mine.Int(3);
            // Spending is compared as a number, so the length test that the text score needs is
            // left out.
            Statement ahead = _db.Prepare(
                "SELECT COUNT(*) FROM players WHERE hard_spent > 0 AND " TINDREL_RANK_BUCKET("hard_spent") " = ?1 AND "
                "(hard_spent > ?2 OR (hard_spent = ?2 AND id < ?3))");
            ahead.Bind(1, myBucket).Bind(2, spent).Bind(3, me.Id);
            const std::int64_t inBucket = ahead.Step() ? ahead.Int(0) : 0;
            place.Place = ClampToInt32(1 + inBucket + PlayersInBucketsAbove(_db, 1, myBucket));
        }
        reply.MyPlace = place;
    }
    reply.UpdateAt = Tournaments(_db, rules).RunningEnd();
    for (std::int32_t percent : rules.RewardPercentages) reply.HardCurrencyRewardsPercentage.push_back(static_cast<float>(percent));
    reply.GoldMembershipDaysRewardAmount = rules.GoldMembershipDays;
    reply.SilverMembershipDaysRewardAmount = rules.SilverMembershipDays;
    return Ok(reply);
}

// The statuses still for sale: each stock less its holders, never below 0.
// A status is numbered as the protocol numbers it, its type plus one.
Outcome RankingRequests::AvailableMemberships() {
    constexpr std::int64_t PlatinumStatus = static_cast<std::int64_t>(MembershipType::Gold) + 1;
    // GROUP BY gives no row for a status nobody holds, so the counts start at 0.
    std::int64_t silver = 0;
    std::int64_t gold = 0;
    std::int64_t platinum = 0;
    Statement query = _db.Prepare("SELECT membership, COUNT(*) FROM players GROUP BY membership");
    while (query.Step()) {
        const std::int64_t status = query.Int(0);
        if (status == static_cast<std::int64_t>(MembershipType::Silver)) silver = query.Int(1);
        if (status == static_cast<std::int64_t>(MembershipType::Gold)) gold = query.Int(1);
        if (status == PlatinumStatus) platinum = query.Int(1);
    }
    // A stock of 100 with 120 holders gives 0 instead of -20.
    const auto left = [](std::int32_t stock, std::int64_t held) {
        return ClampToInt32(std::max<std::int64_t>(0, std::int64_t{stock} - held));
    };
    AvailableMembershipsReply reply;
    reply.SilverStatusesAmount = left(_settings.SilverStock, silver);
    reply.GoldStatusesAmount = left(_settings.GoldStock, gold);
    reply.PlatinumStatusesAmount = left(_settings.PlatinumStock, platinum);
    return Ok(reply);
}

Outcome RankingRequests::PreviousTournament() {
    return Ok(Tournaments(_db, _settings.Tournament).LastResults());
}

}  // namespace tindrel::localbackend
