#include "local-backend/service/RankingRequests.h"

#include <algorithm>
#include <vector>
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

// Decimal digits compared as numbers of any size.
bool ScoreLess(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

}  // namespace

Outcome RankingRequests::ShareScore() {
    auto request = Read<ScoreShare>();
    if (request.Score.empty()) return Fail(Code::NoScore);
    if (request.Score.front() == '-') return Fail(Code::ScoreCannotBeLessThanZero);
    if (!std::all_of(request.Score.begin(), request.Score.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return Fail(Code::ScoreParseError);
    }
    std::string score = request.Score.substr(std::min(request.Score.find_first_not_of('0'), request.Score.size() - 1));
    if (score.size() > static_cast<std::size_t>(_settings.MergeScoreShareDigitLimit)) {
        return Fail(Code::ScoreCannotBeMoreThanLimit);
    }
    _db.Prepare("UPDATE players SET score = ?1 WHERE id = ?2").Bind(1, score).Bind(2, Me().Id).Run();
    return Fail(Code::Success);
}

Outcome RankingRequests::Leaderboard() {
    constexpr std::size_t TopSize = 10;
    struct Entry {
        std::int64_t Id;
        std::string Nick;
        std::int32_t Membership;
        std::string Score;
    };
    std::vector<Entry> entries;
    Statement query = _db.Prepare("SELECT id, nick, membership, score FROM players");
    while (query.Step()) {
        entries.push_back({query.Int(0), query.Text(1), static_cast<std::int32_t>(query.Int(2)), query.Text(3)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.Score != b.Score) return ScoreLess(b.Score, a.Score);
        return a.Id < b.Id;
    });
    LeaderboardReply reply;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        LeaderboardPlace place{entries[i].Nick, static_cast<std::int32_t>(i + 1), entries[i].Membership, entries[i].Score};
        if (i < TopSize) reply.Top.push_back(place);
        if (entries[i].Id == Me().Id) reply.MyPlace = place;
    }
    return Ok(reply);
}

Outcome RankingRequests::HardLeaderboard() {
    const TournamentRules& rules = _settings.Tournament;
    HardCurrencyLeaderboardReply reply;
    Statement query = _db.Prepare("SELECT id, nick, membership, hard_spent FROM players ORDER BY hard_spent DESC, id");
    std::int32_t place = 0;
    while (query.Step()) {
        ++place;
        LeaderboardPlace entry{query.Text(1), place, static_cast<std::int32_t>(query.Int(2)), std::to_string(query.Int(3))};
        reply.OverallSpentSum += query.Int(3);
        if (place <= rules.TopSize) reply.Top.push_back(entry);
        if (query.Int(0) == Me().Id) reply.MyPlace = entry;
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
