#pragma once

#include <utility>

#include "webapi/records/GetAdventureMapStatsReply.h"

namespace tindrel {

struct SignalAdventureMapStatsResponse {
    GetAdventureMapStatsReply Reply;

    SignalAdventureMapStatsResponse() = default;
    explicit SignalAdventureMapStatsResponse(GetAdventureMapStatsReply reply) : Reply(std::move(reply)) {}
};

}  // namespace tindrel
