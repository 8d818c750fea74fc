#pragma once

#include "platform/json/Fields.h"

namespace tindrel {

// Stand-in for an engine 2D vector.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    bool operator==(const Vector2&) const = default;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("x", &Vector2::x), json::Field("y", &Vector2::y));
    }
};

}  // namespace tindrel
