#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// A time warp of that many hours, priced from the income settings.
struct TimeTravelOfferVariables {
    int32_t Hours = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Hours", &TimeTravelOfferVariables::Hours, json::AcceptText));
    }
};

}  // namespace tindrel
