#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// Offline earning rules: a shorter absence than MinOfflineTime seconds pays nothing,
// a longer one than MaxOfflineTime counts as that long; the claim is multiplied by
// MultiplyAds after an advert, or by MultiplyHard for HardCost hard currency.
struct OfflineEarningVo {
    int32_t MinOfflineTime = 0;
    int32_t MaxOfflineTime = 0;
    int32_t MultiplyAds = 0;
    int32_t MultiplyHard = 0;
    int32_t HardCost = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("MinOfflineTime", &OfflineEarningVo::MinOfflineTime),
                            json::Field("MaxOfflineTime", &OfflineEarningVo::MaxOfflineTime),
                            json::Field("MultiplyAds", &OfflineEarningVo::MultiplyAds),
                            json::Field("MultiplyHard", &OfflineEarningVo::MultiplyHard),
                            json::Field("HardCost", &OfflineEarningVo::HardCost));
    }
};

}  // namespace tindrel
