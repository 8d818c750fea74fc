#pragma once

#include <utility>

#include "webapi/records/SpinStatsReply.h"

namespace tindrel {

struct SignalSpinRewardsGame {
    SpinStatsReply Reply;

    SignalSpinRewardsGame() = default;
    explicit SignalSpinRewardsGame(SpinStatsReply reply) : Reply(std::move(reply)) {}
};

}  // namespace tindrel
