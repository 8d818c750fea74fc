/*
 * Groups a coach card's per-level timers under its card id.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/records/CoachTimersItemVo.h"
#include "platform/json/Fields.h"

namespace tindrel {

// One coach card's timers, level by level.
struct CoachTimersVo {
    int32_t CardId = 0;
    // Each entry carries its own Level, so the position in the list need not equal the level.
    std::vector<tindrel::CoachTimersItemVo> Levels;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("CardId", &CoachTimersVo::CardId),
                            json::Field("Levels", &CoachTimersVo::Levels));
    }
};

}  // namespace tindrel
