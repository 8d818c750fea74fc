#pragma once

#include <utility>

#include "webapi/records/PreviousTournamentStatsReply.h"

namespace tindrel {

// The backend's previous tournament results: fired by ValtorApiManager; heard by the tournament screens.
struct SignalLastTournamentStats {
    PreviousTournamentStatsReply Reply;

    SignalLastTournamentStats() = default;
    explicit SignalLastTournamentStats(PreviousTournamentStatsReply reply) : Reply(std::move(reply)) {}
};

}  // namespace tindrel
