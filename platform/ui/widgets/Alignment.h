#pragma once

#include "platform/ui/scene/Vector2.h"

namespace tindrel::ui {

// Where content sits in its rect: text in its box, children in a layout group.
enum class Alignment {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// The alignment as fractions of the free space: x from the left, y from the top.
constexpr Vector2 AlignmentFractions(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

}  // namespace tindrel::ui
