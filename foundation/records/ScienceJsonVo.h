#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Fields.h"

namespace tindrel {

// A science entry as written in JSON: its type and key.
struct ScienceJsonVo {
    int32_t type = 0;
    std::string key;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("type", &ScienceJsonVo::type),
                            json::Field("key", &ScienceJsonVo::key));
    }
};

}  // namespace tindrel
