#pragma once

#include <cstdint>
#include <vector>

#include "local-backend/store/Database.h"
#include "webapi/records/PreviousTournamentStatsReply.h"

namespace tindrel::localbackend {

// The hard-currency tournament: players ranked by the hard currency they spent
// within one period. Periods are aligned to the Unix epoch, so a restart keeps
// the same boundaries.
struct TournamentRules {
    std::int64_t PeriodMilliseconds = 7 * 86'400'000LL;
    // Whole percent of the tournament's total spending paid to each place, first place first.
    std::vector<std::int32_t> RewardPercentages = {50, 30, 20};
    std::int32_t GoldMembershipDays = 7;
    std::int32_t SilverMembershipDays = 3;
    // How many places a board shows, and a closed board keeps.
    std::int32_t TopSize = 10;
};

// The running tournament's ranking, its end and its results once over. Each
// call works inside the caller's transaction.
class Tournaments {
public:
    Tournaments(Database& db, const TournamentRules& rules) : _db(db), _rules(rules) {}

    // Opens the first tournament, or closes the running one when its end is
    // not after `now`: its final board is kept with each place's reward, the
    // rewards are credited, every player's spending starts again from zero and
    // the tournament of the period holding `now` begins. True when one closed,
    // so balances read before may be stale.
    bool CloseEnded(std::int64_t now);

    // The running tournament's end, in server milliseconds; 0 before the first.
    std::int64_t RunningEnd();

    // The last closed tournament's board; empty before the first has closed.
    PreviousTournamentStatsReply LastResults();

    // A place's share of a total, rounded down and without overflow.
    std::int64_t Reward(std::size_t placeIndex, std::int64_t total) const;

private:
    void Open(std::int64_t now);

    Database& _db;
    const TournamentRules& _rules;
};

}  // namespace tindrel::localbackend
