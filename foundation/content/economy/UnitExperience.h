#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// The experience the player gains for merging two units of a level.
struct UnitExperience {
    int32_t Level = 0;
    int64_t Experience = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Level", &UnitExperience::Level),
                            json::Field("Experience", &UnitExperience::Experience));
    }
};

}  // namespace tindrel
