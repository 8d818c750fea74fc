#pragma once

#include <utility>

#include "webapi/records/SpinStatsReply.h"

namespace tindrel {

// The backend's fortune-wheel rewards: fired by ValtorApiManager; heard by the fortune wheel window.
struct SignalSpinRewardsGame {
    SpinStatsReply Reply;

    SignalSpinRewardsGame() = default;
    explicit SignalSpinRewardsGame(SpinStatsReply reply) : Reply(std::move(reply)) {}
};

}  // namespace tindrel
