#pragma once

#include <utility>

#include "webapi/records/HardCurrencyLeaderboardReply.h"

namespace tindrel {

// The backend's tournament ranking: fired by ValtorApiManager; heard by ValtorLeaderboardManager and the screens.
struct SignalHardCurrencyLeaderboardList {
    HardCurrencyLeaderboardReply Reply;

    SignalHardCurrencyLeaderboardList() = default;
    explicit SignalHardCurrencyLeaderboardList(HardCurrencyLeaderboardReply reply) : Reply(std::move(reply)) {}
};

}  // namespace tindrel
