#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// A timed bonus: seconds added per use, and the cap on the time left counted from now.
struct BonusDurationVariables {
    int64_t Duration = 0;
    int64_t MaxDuration = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Duration", &BonusDurationVariables::Duration, json::AcceptText),
                            json::Field("MaxDuration", &BonusDurationVariables::MaxDuration, json::AcceptText));
    }
};

}  // namespace tindrel
