#pragma once

#include <string>

#include "platform/json/Fields.h"

namespace tindrel {

// A hard-currency value at one place, with its default.
struct ValtorValueVo {
    std::string Place;
    float DefaultValue = 0.0f;
    float Value = 0.0f;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Place", &ValtorValueVo::Place),
                            json::Field("DefaultValue", &ValtorValueVo::DefaultValue),
                            json::Field("Value", &ValtorValueVo::Value));
    }
};

}  // namespace tindrel
