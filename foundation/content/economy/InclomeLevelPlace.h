#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// The track places a player level adds.
struct InclomeLevelPlace {
    int32_t Level = 0;
    int32_t Place = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Level", &InclomeLevelPlace::Level), json::Field("Place", &InclomeLevelPlace::Place));
    }
};

}  // namespace tindrel
