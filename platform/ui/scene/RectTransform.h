#pragma once

#include "platform/ui/scene/Affine2.h"
#include "platform/ui/scene/Rect.h"
#include "platform/ui/scene/Vector2.h"
#include "platform/ui/scene/Vector3.h"

namespace tindrel::ui {

// Where a node's rectangle sits inside its parent's. Anchors are fractions of
// the parent's rect (0,0 its lower-left corner, 1,1 its upper-right); the
// rect's size is the anchors' span plus SizeDelta, and its pivot (a fraction
// of its own rect) stands AnchoredPosition away from the anchors' point at
// that same pivot fraction. Equal anchors give a fixed-size rect; anchors at
// 0 and 1 stretch it with the parent.
struct RectTransform {
    Vector2 AnchorMin{0.5f, 0.5f};
    Vector2 AnchorMax{0.5f, 0.5f};
    Vector2 Pivot{0.5f, 0.5f};
    Vector2 SizeDelta{100.0f, 100.0f};
    Vector2 AnchoredPosition{0.0f, 0.0f};
    float PositionZ = 0.0f;
    // Counter-clockwise, in degrees, about the axis facing the viewer.
    float Rotation = 0.0f;
    Vector3 LocalScale{1.0f, 1.0f, 1.0f};

    // The rect's size inside a parent rect (given in the parent's own space).
    Vector2 Size(const Rect& parentRect) const;
    // Where the pivot stands in the parent's space: the local position.
    Vector2 LocalPosition(const Rect& parentRect) const;
    // The rect in its own space: the pivot is the origin.
    Rect LocalRect(const Rect& parentRect) const;
    // From own space into the parent's.
    Affine2 LocalMatrix(const Rect& parentRect) const;

    // Moves the pivot to `position` in the parent's space (anchors unchanged).
    void SetLocalPosition(Vector2 position, const Rect& parentRect);
    // Gives the rect this size with the current anchors.
    void SetSize(Vector2 size, const Rect& parentRect);

    friend bool operator==(const RectTransform&, const RectTransform&) = default;
};

}  // namespace tindrel::ui
