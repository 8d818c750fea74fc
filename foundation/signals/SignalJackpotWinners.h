#pragma once

#include <utility>

#include "webapi/records/GetJackpotWinnersInfoReply.h"

namespace tindrel {

// The backend's jackpot winners: fired by ValtorApiManager; heard by the jackpot winners screen.
struct SignalJackpotWinners {
    GetJackpotWinnersInfoReply Reply;

    SignalJackpotWinners() = default;
    explicit SignalJackpotWinners(GetJackpotWinnersInfoReply reply) : Reply(std::move(reply)) {}
};

}  // namespace tindrel
