/*
 * Holds one level with its amount bounds, as plain data without checking that the minimum is below
 * the maximum.
 */
#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// A row of the hangar-levels table.
struct HangarLevelVo {
    int32_t Level = 0;
    int32_t MinimalAmount = 0;
    int32_t MaximalAmount = 0;

    static constexpr auto JsonFields() {
        // These texts are the JSON member names, so changing one breaks reading existing tables.
        return json::Fields(json::Field("Level", &HangarLevelVo::Level),
                            json::Field("MinimalAmount", &HangarLevelVo::MinimalAmount),
                            json::Field("MaximalAmount", &HangarLevelVo::MaximalAmount));
    }
};

}  // namespace tindrel
