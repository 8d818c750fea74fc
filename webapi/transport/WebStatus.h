#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// The result code beside every reply's typed fields; -1 when the reply has none.
struct WebStatus {
    std::int32_t Status = -1;

    static constexpr auto JsonFields() { return json::Fields(json::Field("Status", &WebStatus::Status)); }
};

}  // namespace tindrel
