#pragma once

#include <utility>

#include "webapi/records/GetJackpotWinnersInfoReply.h"

namespace tindrel {

struct SignalJackpotWinners {
    GetJackpotWinnersInfoReply Reply;

    SignalJackpotWinners() = default;
    explicit SignalJackpotWinners(GetJackpotWinnersInfoReply reply) : Reply(std::move(reply)) {}
};

}  // namespace tindrel
