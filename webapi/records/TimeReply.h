#pragma once

#include <cstdint>

#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
// The backend's clock in milliseconds.
struct TimeReply : WebReply {
    std::int64_t Time = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Time", &TimeReply::Time));
    }
};

}  // namespace tindrel
