#pragma once

#include <memory>
#include <vector>

#include "platform/ui/events/RaycastResult.h"
#include "platform/ui/scene/Vector2.h"

namespace tindrel::ui {

class Node;

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// One pointer (a mouse button or a finger) as the event system follows it
// from press to release. Nodes are held weakly: a node destroyed while the
// pointer is down simply reads as gone.
class PointerEventData {
public:
    int PointerId = 0;
    PointerButton Button = PointerButton::Left;
    Vector2 Position;
    Vector2 Delta;
    Vector2 PressPosition;

    RaycastResult PointerCurrentRaycast;
    RaycastResult PointerPressRaycast;

    std::weak_ptr<Node> PointerEnter;
    // The nodes the pointer is over: the top hit and its ancestors, deepest first.
    std::vector<std::weak_ptr<Node>> Hovered;
    std::weak_ptr<Node> PointerPress;
    std::weak_ptr<Node> RawPointerPress;
    std::weak_ptr<Node> PointerDrag;

    bool EligibleForClick = false;
    bool Dragging = false;
    bool UseDragThreshold = true;
    bool IsPressed = false;
    int ClickCount = 0;

    // The node under the pointer now, if any.
    Node* CurrentTarget() const { return PointerCurrentRaycast.Target.get(); }
};

}  // namespace tindrel::ui
