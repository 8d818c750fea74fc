#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// An active bonus: a skill and its level.
struct GameBonusVo {
    std::int32_t skillId = 0;
    std::int32_t skillLevel = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("skillId", &GameBonusVo::skillId),
                            json::Field("skillLevel", &GameBonusVo::skillLevel));
    }
};

}  // namespace tindrel
