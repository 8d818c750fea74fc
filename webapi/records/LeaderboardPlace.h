#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Fields.h"

namespace tindrel {

// One row of a leaderboard; the score is decimal text of any size.
struct LeaderboardPlace {
    std::string Nickname;
    std::int32_t Place = 0;
    std::int32_t MembershipId = 0;
    std::string Score;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Nickname", &LeaderboardPlace::Nickname),
                            json::Field("Place", &LeaderboardPlace::Place),
                            json::Field("MembershipId", &LeaderboardPlace::MembershipId),
                            json::Field("Score", &LeaderboardPlace::Score));
    }

    bool operator==(const LeaderboardPlace&) const = default;
};

}  // namespace tindrel
