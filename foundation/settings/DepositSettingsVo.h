/*
 * Holds three whole numbers that start at zero and maps each to a JSON member of the same name.
 * The two limits are separate fields, so either can be set alone.
 */
#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// The site balance and the limits of a deposit.
struct DepositSettingsVo {
    int32_t SiteBalance = 0;
    int32_t DepositLowerLimit = 0;
    int32_t DepositUpperLimit = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("SiteBalance", &DepositSettingsVo::SiteBalance),
                            json::Field("DepositLowerLimit", &DepositSettingsVo::DepositLowerLimit),
                            json::Field("DepositUpperLimit", &DepositSettingsVo::DepositUpperLimit));
    }
};

}  // namespace tindrel
