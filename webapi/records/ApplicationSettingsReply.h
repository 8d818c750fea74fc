#pragma once

#include <cstdint>
#include <vector>

#include "webapi/records/ConfigItem.h"
#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
struct ApplicationSettingsReply : WebReply {
    std::int32_t MaxAdViewsAmount = 0;
    std::int32_t TournamentRefreshFrequency = 0;
    std::int32_t ProgressSaveFrequency = 0;
    std::int32_t DepositUpperLimit = 0;
    std::int32_t DepositLowerLimit = 0;
    std::int32_t MergeScoreShareDigitLimit = 0;
    std::vector<ConfigItem> Configs;
    std::int32_t PollFishCPAMultiplier = 0;
    bool IsMembershipInfluenceDailyTaskReward = false;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("MaxAdViewsAmount", &ApplicationSettingsReply::MaxAdViewsAmount),
                            json::Field("TournamentRefreshFrequency", &ApplicationSettingsReply::TournamentRefreshFrequency),
                            json::Field("ProgressSaveFrequency", &ApplicationSettingsReply::ProgressSaveFrequency),
                            json::Field("DepositUpperLimit", &ApplicationSettingsReply::DepositUpperLimit),
                            json::Field("DepositLowerLimit", &ApplicationSettingsReply::DepositLowerLimit),
                            json::Field("MergeScoreShareDigitLimit", &ApplicationSettingsReply::MergeScoreShareDigitLimit),
                            json::Field("Configs", &ApplicationSettingsReply::Configs),
                            json::Field("PollFishCPAMultiplier", &ApplicationSettingsReply::PollFishCPAMultiplier),
                            json::Field("IsMembershipInfluenceDailyTaskReward", &ApplicationSettingsReply::IsMembershipInfluenceDailyTaskReward));
    }
};

}  // namespace tindrel
