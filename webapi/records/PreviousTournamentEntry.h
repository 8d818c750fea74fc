#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Fields.h"

namespace tindrel {

// One row of the last tournament's results.
struct PreviousTournamentEntry {
    std::int32_t Place = 0;
    std::string Nickname;
    std::int64_t Score = 0;
    std::string Reward;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Place", &PreviousTournamentEntry::Place),
                            json::Field("Nickname", &PreviousTournamentEntry::Nickname),
                            json::Field("Score", &PreviousTournamentEntry::Score),
                            json::Field("Reward", &PreviousTournamentEntry::Reward));
    }
};

}  // namespace tindrel
