#pragma once

#include <utility>

#include "backend/client/records/GetAdventureMapStatsReply.h"

namespace tindrel {

struct SignalAdventureMapStatsResponse {
    GetAdventureMapStatsReply Reply;

    SignalAdventureMapStatsResponse() = default;
    explicit SignalAdventureMapStatsResponse(GetAdventureMapStatsReply reply) : Reply(std::move(reply)) {}
};

}  // namespace tindrel
