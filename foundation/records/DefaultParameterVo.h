#pragma once

#include "foundation/records/EParameterType.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The value a parameter starts from before any skill changes it.
struct DefaultParameterVo {
    EParameterType Type{};
    float Add = 0.0f;
    float Multiply = 0.0f;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Type", &DefaultParameterVo::Type), json::Field("Add", &DefaultParameterVo::Add),
                            json::Field("Multiply", &DefaultParameterVo::Multiply));
    }
};

}  // namespace tindrel
