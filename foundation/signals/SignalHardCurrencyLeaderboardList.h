#pragma once

#include <utility>

#include "webapi/records/HardCurrencyLeaderboardReply.h"

namespace tindrel {

struct SignalHardCurrencyLeaderboardList {
    HardCurrencyLeaderboardReply Reply;

    SignalHardCurrencyLeaderboardList() = default;
    explicit SignalHardCurrencyLeaderboardList(HardCurrencyLeaderboardReply reply) : Reply(std::move(reply)) {}
};

}  // namespace tindrel
