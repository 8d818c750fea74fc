#pragma once

#include "platform/ui/scene/Vector2.h"

namespace tindrel::ui {

// An axis-aligned rectangle: its lower-left corner and its size (y grows upwards).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges included, so a point on the border of two rects hits both.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }

    // The overlap; empty (zero size) when the two do not meet.
    static constexpr Rect Intersect(const Rect& a, const Rect& b) {
        const float left = a.x > b.x ? a.x : b.x;
        const float bottom = a.y > b.y ? a.y : b.y;
        const float right = a.x + a.width < b.x + b.width ? a.x + a.width : b.x + b.width;
        const float top = a.y + a.height < b.y + b.height ? a.y + a.height : b.y + b.height;
        if (right <= left || top <= bottom) return {left, bottom, 0.0f, 0.0f};
        return {left, bottom, right - left, top - bottom};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace tindrel::ui
