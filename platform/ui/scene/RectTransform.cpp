/*
 * Derives a rect's size, pivot position and matrix from its anchors for whichever parent rect is
 * passed in; the setters solve the same formulas backwards, changing AnchoredPosition or SizeDelta
 * and leaving the anchors alone.
 */
#include "platform/ui/scene/RectTransform.h"

namespace tindrel::ui {

namespace {

Vector2 AnchorPoint(const Rect& parentRect, Vector2 fraction) {
    return parentRect.Min() + parentRect.Size() * fraction;
}

}  // namespace

Vector2 RectTransform::Size(const Rect& parentRect) const {
    return parentRect.Size() * (AnchorMax - AnchorMin) + SizeDelta;
}

Vector2 RectTransform::LocalPosition(const Rect& parentRect) const {
    const Vector2 low = AnchorPoint(parentRect, AnchorMin);
    const Vector2 high = AnchorPoint(parentRect, AnchorMax);
    return low + (high - low) * Pivot + AnchoredPosition;
}

Rect RectTransform::LocalRect(const Rect& parentRect) const {
    const Vector2 size = Size(parentRect);
    // A 200 by 100 rect with pivot (0.5, 0) starts at x = -100, y = 0.
    const Vector2 min = Vector2{-size.x, -size.y} * Pivot;
    return {min.x, min.y, size.x, size.y};
}

Affine2 RectTransform::LocalMatrix(const Rect& parentRect) const {
    return Affine2::FromTrs(LocalPosition(parentRect), Rotation, {LocalScale.x, LocalScale.y});
}

void RectTransform::SetLocalPosition(Vector2 position, const Rect& parentRect) {
    AnchoredPosition = AnchoredPosition + (position - LocalPosition(parentRect));
}

void RectTransform::SetSize(Vector2 size, const Rect& parentRect) {
    // Under a parent 800 wide with anchors 0 and 1, a width of 780 stores -20.
    SizeDelta = size - parentRect.Size() * (AnchorMax - AnchorMin);
}

}  // namespace tindrel::ui
