#pragma once

#include <cstdint>
#include <vector>

#include "webapi/records/PreviousTournamentEntry.h"
#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
struct PreviousTournamentStatsReply : WebReply {
    std::vector<PreviousTournamentEntry> Top;
    std::int64_t Total = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Top", &PreviousTournamentStatsReply::Top),
                            json::Field("Total", &PreviousTournamentStatsReply::Total));
    }
};

}  // namespace tindrel
