#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "webapi/records/LeaderboardPlace.h"
#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
// MyPlace is empty when the reply has none.
struct HardCurrencyLeaderboardReply : WebReply {
    std::optional<LeaderboardPlace> MyPlace;
    std::vector<LeaderboardPlace> Top;
    std::int64_t UpdateAt = 0;
    std::int64_t OverallSpentSum = 0;
    std::vector<float> HardCurrencyRewardsPercentage;
    std::int32_t GoldMembershipDaysRewardAmount = 0;
    std::int32_t SilverMembershipDaysRewardAmount = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("MyPlace", &HardCurrencyLeaderboardReply::MyPlace),
                            json::Field("Top", &HardCurrencyLeaderboardReply::Top),
                            json::Field("UpdateAt", &HardCurrencyLeaderboardReply::UpdateAt),
                            json::Field("OverallSpentSum", &HardCurrencyLeaderboardReply::OverallSpentSum),
                            json::Field("HardCurrencyRewardsPercentage", &HardCurrencyLeaderboardReply::HardCurrencyRewardsPercentage),
                            json::Field("GoldMembershipDaysRewardAmount", &HardCurrencyLeaderboardReply::GoldMembershipDaysRewardAmount),
                            json::Field("SilverMembershipDaysRewardAmount", &HardCurrencyLeaderboardReply::SilverMembershipDaysRewardAmount));
    }
};

}  // namespace tindrel
