/*
 * Carries three separate refresh and sharing intervals as whole numbers and maps them to JSON.
 */
#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// How often the leaderboards refresh and the score is shared.
struct LeaderboardSettingVo {
    int32_t LeaderboardUpdateInterval = 0;
    int32_t ShareScoreInterval = 0;
    // Has its own field beside LeaderboardUpdateInterval, so changing one interval leaves the
    // other as it was. Like the others it is zero until filled.
    int32_t ValtorLeaderboardUpdateInterval = 0;

    static constexpr auto JsonFields() {
        return json::Fields(
            json::Field("LeaderboardUpdateInterval", &LeaderboardSettingVo::LeaderboardUpdateInterval),
            json::Field("ShareScoreInterval", &LeaderboardSettingVo::ShareScoreInterval),
            json::Field("ValtorLeaderboardUpdateInterval", &LeaderboardSettingVo::ValtorLeaderboardUpdateInterval));
    }
};

}  // namespace tindrel
