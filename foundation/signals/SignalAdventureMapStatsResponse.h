#pragma once

#include <utility>

#include "webapi/records/GetAdventureMapStatsReply.h"

namespace tindrel {

// The backend's location stats: fired by ValtorApiManager; heard by the loading step LoadingLocationSettingsProcess.
struct SignalAdventureMapStatsResponse {
    GetAdventureMapStatsReply Reply;

    SignalAdventureMapStatsResponse() = default;
    explicit SignalAdventureMapStatsResponse(GetAdventureMapStatsReply reply) : Reply(std::move(reply)) {}
};

}  // namespace tindrel
