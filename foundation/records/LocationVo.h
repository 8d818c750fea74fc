#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Fields.h"

namespace tindrel {

// A level location: its income multiplier and the unit level that opens it.
struct LocationVo {
    int32_t Id = 0;
    std::string Name;
    int32_t Multiply = 0;
    int32_t Condition = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Id", &LocationVo::Id),
                            json::Field("Name", &LocationVo::Name),
                            json::Field("Multiply", &LocationVo::Multiply),
                            json::Field("Condition", &LocationVo::Condition));
    }
};

}  // namespace tindrel
