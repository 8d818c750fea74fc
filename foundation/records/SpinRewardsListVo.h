/*
 * Groups the rewards of one spin type with that spin's price and advert maximum. The rewards are
 * held by value, so copying the list copies each SpinRewardVo too.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "webapi/records/WebApiEnums.h"
#include "foundation/records/SpinRewardVo.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The rewards of one kind of fortune-wheel spin.
struct SpinRewardsListVo {
    tindrel::ESpinType SpinType{};
    int32_t SpinPrice = 0;
    int32_t AdsMax = 0;
    // Empty by default, so code that picks a reward has to allow for a list with none.
    std::vector<tindrel::SpinRewardVo> Rewards;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("SpinType", &SpinRewardsListVo::SpinType),
                            json::Field("SpinPrice", &SpinRewardsListVo::SpinPrice),
                            json::Field("AdsMax", &SpinRewardsListVo::AdsMax),
                            json::Field("Rewards", &SpinRewardsListVo::Rewards));
    }
};

}  // namespace tindrel
