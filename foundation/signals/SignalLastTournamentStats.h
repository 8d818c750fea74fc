#pragma once

#include <utility>

#include "webapi/records/PreviousTournamentStatsReply.h"

namespace tindrel {

struct SignalLastTournamentStats {
    PreviousTournamentStatsReply Reply;

    SignalLastTournamentStats() = default;
    explicit SignalLastTournamentStats(PreviousTournamentStatsReply reply) : Reply(std::move(reply)) {}
};

}  // namespace tindrel
