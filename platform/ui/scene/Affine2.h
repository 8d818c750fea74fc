#pragma once

#include "platform/ui/scene/Vector2.h"

namespace tindrel::ui {

// A 2D affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty. A node's world
// matrix is its parent's times its own translation, rotation and scale.
struct Affine2 {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static constexpr Affine2 Identity() { return {}; }
    // Translate by `position`, then rotate by `degrees` (counter-clockwise), then scale.
    static Affine2 FromTrs(Vector2 position, float degrees, Vector2 scale);

    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The linear part only: directions and offsets.
    constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    // This map after `inner`: (this * inner)(p) = this(inner(p)).
    constexpr Affine2 operator*(const Affine2& inner) const {
        return {a * inner.a + c * inner.b,  b * inner.a + d * inner.b,  a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,  a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    // The inverse map; a degenerate map (a scale of 0) gives the identity
    // rather than infinities, so a collapsed node simply receives no hits.
    Affine2 Inverse() const;
    bool IsInvertible() const;

    // Counter-clockwise rotation of the x axis, in degrees.
    float RotationDegrees() const;
};

}  // namespace tindrel::ui
