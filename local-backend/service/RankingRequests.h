#pragma once

#include "local-backend/service/RequestHandler.h"

namespace tindrel::localbackend {

// The score and hard-currency leaderboards, tournaments and membership counts.
class RankingRequests : public RequestHandler {
public:
    explicit RankingRequests(const RequestHandler& request) : RequestHandler(request) {}

    Outcome ShareScore();
    Outcome Leaderboard();
    Outcome HardLeaderboard();
    Outcome AvailableMemberships();
    Outcome PreviousTournament();
};

}  // namespace tindrel::localbackend
