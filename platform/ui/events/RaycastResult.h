#pragma once

#include <cstddef>
#include <memory>

#include "platform/ui/scene/Vector2.h"
#include "platform/ui/scene/Vector3.h"

namespace tindrel::ui {

class IRaycaster;
class Node;

// One object under the pointer. Results sort by canvas sorting order, then by
// depth (drawing order within the canvas), higher first: the first result is
// what the player sees on top.
struct RaycastResult {
    std::shared_ptr<Node> Target;
    const IRaycaster* Module = nullptr;
    int SortingOrder = 0;
    // Position in its canvas's drawing order: later-drawn graphics are deeper.
    int Depth = 0;
    Vector2 ScreenPosition;
    Vector3 WorldPosition;
    // The order in which raycasters appended it; breaks ties so sorting is stable.
    std::size_t Index = 0;

    bool IsValid() const { return Target != nullptr; }
};

}  // namespace tindrel::ui
