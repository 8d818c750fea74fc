/*
 * Groups the level and power rows of one bonus under its id.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/records/BonusPowerItemVo.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The powers of one bonus by level.
struct BonusPowerVo {
    int32_t BonusId = 0;
    // Starts empty; nothing here sorts the rows or rejects a repeated level.
    std::vector<tindrel::BonusPowerItemVo> Levels;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("BonusId", &BonusPowerVo::BonusId),
                            json::Field("Levels", &BonusPowerVo::Levels));
    }
};

}  // namespace tindrel
