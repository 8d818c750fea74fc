#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// A time warp: the seconds of earnings paid at once.
struct TimeTravelVariables {
    int32_t Seconds = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Seconds", &TimeTravelVariables::Seconds, json::AcceptText));
    }
};

}  // namespace tindrel
