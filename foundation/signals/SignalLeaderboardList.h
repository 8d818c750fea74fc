#pragma once

#include <utility>

#include "webapi/records/LeaderboardReply.h"

namespace tindrel {

struct SignalLeaderboardList {
    LeaderboardReply Reply;

    SignalLeaderboardList() = default;
    explicit SignalLeaderboardList(LeaderboardReply reply) : Reply(std::move(reply)) {}
};

}  // namespace tindrel
