#pragma once

#include "platform/json/Fields.h"

namespace tindrel {

// Stand-in for an engine colour: red, green, blue and alpha in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    bool operator==(const Color&) const = default;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("r", &Color::r), json::Field("g", &Color::g), json::Field("b", &Color::b),
                            json::Field("a", &Color::a));
    }
};

}  // namespace tindrel
