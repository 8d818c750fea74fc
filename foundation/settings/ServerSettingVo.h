/*
 * Carries the server's tuning values as a flat row that starts at zero and false and is mapped to
 * JSON by member name. It only stores the values; acting on them is left to its readers.
 */
#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// Settings the server sends at start; ProgressSaveFrequency is the seconds
// between remote backups.
struct ServerSettingVo {
    int32_t TournamentRefreshFrequency = 0;
    // Despite the word frequency this is a period, so a larger number means rarer backups: 300 is
    // one every five minutes, 60 one every minute.
    int32_t ProgressSaveFrequency = 0;
    int32_t DepositUpperLimit = 0;
    int32_t DepositLowerLimit = 0;
    int32_t MergeScoreShareDigitLimit = 0;
    int32_t PollFishCPAMultiplier = 0;
    bool IsMembershipInfluenceDailyTaskReward = false;

    static constexpr auto JsonFields() {
        return json::Fields(
            json::Field("TournamentRefreshFrequency", &ServerSettingVo::TournamentRefreshFrequency),
            json::Field("ProgressSaveFrequency", &ServerSettingVo::ProgressSaveFrequency),
            json::Field("DepositUpperLimit", &ServerSettingVo::DepositUpperLimit),
            json::Field("DepositLowerLimit", &ServerSettingVo::DepositLowerLimit),
            json::Field("MergeScoreShareDigitLimit", &ServerSettingVo::MergeScoreShareDigitLimit),
            json::Field("PollFishCPAMultiplier", &ServerSettingVo::PollFishCPAMultiplier),
            json::Field("IsMembershipInfluenceDailyTaskReward", &ServerSettingVo::IsMembershipInfluenceDailyTaskReward));
    }
};

}  // namespace tindrel
