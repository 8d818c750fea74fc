#pragma once

#include "platform/ui/scene/Vector2.h"

namespace tindrel::ui {

// A position in world space; z orders depth for cameras and keeps the value a
// caller gave (a flying effect's end point keeps its z).
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector2 XY() const { return {x, y}; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) = default;
};

}  // namespace tindrel::ui
