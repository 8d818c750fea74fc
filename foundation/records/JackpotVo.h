/*
 * Holds the jackpot's tuning numbers and their JSON keys. It does no arithmetic and checks no
 * ranges, so readers have to cope with zeros, which are the defaults.
 */
#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// The jackpot settings; RequestRetryTime and PoolUpdateFrequency are seconds.
struct JackpotVo {
    float Probability = 0.0f;
    int64_t StartPool = 0;
    int32_t RequestRetryTime = 0;
    // Whole percents only, while StartPoolRollbackPercent is a float and can hold a value such as
    // 2.5.
    int32_t PurchasePercent = 0;
    // A span in seconds despite its name, so a larger value means a longer one; 0.5 fits here but
    // not in the integer RequestRetryTime.
    float PoolUpdateFrequency = 0.0f;
    float StartPoolRollbackPercent = 0.0f;
    int32_t WinnersQuantity = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Probability", &JackpotVo::Probability),
                            json::Field("StartPool", &JackpotVo::StartPool),
                            json::Field("RequestRetryTime", &JackpotVo::RequestRetryTime),
                            json::Field("PurchasePercent", &JackpotVo::PurchasePercent),
                            json::Field("PoolUpdateFrequency", &JackpotVo::PoolUpdateFrequency),
                            json::Field("StartPoolRollbackPercent", &JackpotVo::StartPoolRollbackPercent),
                            json::Field("WinnersQuantity", &JackpotVo::WinnersQuantity));
    }
};

}  // namespace tindrel
