#pragma once

#include <cstdint>
#include <vector>

#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
struct GetAdventureMapStatsReply : WebReply {
    std::int32_t Level = 0;
    std::vector<std::int32_t> AvailableChests;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Level", &GetAdventureMapStatsReply::Level),
                            json::Field("AvailableChests", &GetAdventureMapStatsReply::AvailableChests));
    }
};

}  // namespace tindrel
