#pragma once

#include <string>

#include "platform/ui/scene/Color.h"

namespace tindrel::ui {

enum class SpriteShape { Rect = 0, RoundedRect = 1, Ellipse = 2, Diamond = 3 };

enum class SpriteGradient { None = 0, Vertical = 1, Horizontal = 2 };

// The placeholder art drawn for one sprite name: a shape filled with a colour
// (or a gradient from Fill to FillEnd: top to bottom or left to right), an
// optional outline, and an optional glyph or short label in its middle. The
// image's tint multiplies it all.
struct SpriteArt {
    std::string Name;
    SpriteShape Shape = SpriteShape::Rect;
    Color Fill = Color::White();
    Color FillEnd = Color::White();
    SpriteGradient Gradient = SpriteGradient::None;
    Color Outline = Color::Clear();
    float OutlineWidth = 0.0f;
    // A share of the shorter side, 0..0.5, for rounded rects.
    float CornerRadius = 0.0f;
    std::string Label;
    Color LabelColor = Color::Black();
    // Drawn in place of a sprite the catalogue lacks.
    bool IsPlaceholder = false;
};

}  // namespace tindrel::ui
