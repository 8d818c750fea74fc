#pragma once

#include <utility>

#include "webapi/records/LeaderboardReply.h"

namespace tindrel {

// The backend's score leaderboard: fired by ValtorApiManager; heard by the HUD and the leaderboard windows.
struct SignalLeaderboardList {
    LeaderboardReply Reply;

    SignalLeaderboardList() = default;
    explicit SignalLeaderboardList(LeaderboardReply reply) : Reply(std::move(reply)) {}
};

}  // namespace tindrel
