/*
 * Scrolls by moving the content node; no scroll offset is stored. Each query compares the
 * viewport's rect with the content's bounds brought into viewport space, and setting a position
 * turns the wanted share back into an offset for MoveContent. A drag moves the content freely
 * first, then sets the clamped position to bring it back within bounds.
 */
#include "platform/ui/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/scene/Canvas.h"
#include "platform/ui/scene/Node.h"

namespace tindrel::ui {

Node& ScrollRect::ViewportNode() const {
    // A destroyed node can still be held elsewhere, so a successful lock alone is not enough.
    if (auto viewport = Viewport.lock(); viewport && !viewport->IsDestroyed()) return *viewport;
    return GetNode();
}

Rect ScrollRect::ContentBounds() const {
    auto content = Content.lock();
    if (!content) return {};
    const Affine2 toViewport = ViewportNode().WorldMatrix().Inverse() * content->WorldMatrix();
    const Rect local = content->LocalRect();
    const Vector2 corners[4] = {local.Min(), {local.x, local.y + local.height}, local.Max(), {local.x + local.width, local.y}};
    Vector2 low = toViewport.Apply(corners[0]);
    Vector2 high = low;
    // With rotation any corner can be the outermost, so all four are mapped and the box around
    // them is returned.
    for (const Vector2& corner : corners) {
        const Vector2 p = toViewport.Apply(corner);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Vector2 ScrollRect::NormalizedPosition() const {
    const Rect view = ViewportNode().LocalRect();
    const Rect content = ContentBounds();
    const float hiddenX = content.width - view.width;
    const float hiddenY = content.height - view.height;
    const float x = hiddenX > 0.0f ? (view.x - content.x) / hiddenX : 0.0f;
    // The share of the hidden height below the view's lower edge. View 0..100 and content
    // -200..100: 200 are hidden and y is 200 / 200 = 1, the top.
    const float y = hiddenY > 0.0f ? (view.y - content.y) / hiddenY : 1.0f;
    return {std::clamp(x, 0.0f, 1.0f), std::clamp(y, 0.0f, 1.0f)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    if (Content.expired()) return;
    const float x = std::isnan(position.x) ? 0.0f : std::clamp(position.x, 0.0f, 1.0f);
    const float y = std::isnan(position.y) ? 1.0f : std::clamp(position.y, 0.0f, 1.0f);
    const Rect view = ViewportNode().LocalRect();
    const Rect content = ContentBounds();
    const float hiddenX = content.width - view.width;
    const float hiddenY = content.height - view.height;
    const float targetX = hiddenX > 0.0f ? view.x - x * hiddenX : view.x;
    // Inverse of NormalizedPosition: y 0.25 with 200 hidden puts the content's lower edge 50 below
    // the view's. Content that fits is aligned at the top: 60 high in a view 0..100, it starts at
    // 40.
    const float targetY = hiddenY > 0.0f ? view.y - y * hiddenY : view.y + view.height - content.height;
    MoveContent({targetX - content.x, targetY - content.y});
}

void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }

void ScrollRect::MoveContent(Vector2 viewportOffset) {
    auto content = Content.lock();
    if (!content) return;
    const Vector2 world = ViewportNode().WorldMatrix().ApplyVector(viewportOffset);
    const Affine2 parentWorld = content->Parent() != nullptr ? content->Parent()->WorldMatrix() : Affine2::Identity();
    // AnchoredPosition is in the parent's space, so the offset goes from viewport to world to
    // parent, as a vector without translation.
    const Vector2 local = parentWorld.Inverse().ApplyVector(world);
    content->Transform().AnchoredPosition = content->Transform().AnchoredPosition + local;
}

void ScrollRect::MoveContentBy(Vector2 screenDelta) {
    if (Content.expired()) return;
    const Canvas* canvas = GetNode().GetComponentInParent<Canvas>();
    // Under a camera canvas pixels are first scaled to world units; otherwise one pixel counts as
    // one unit.
    const float perPixel = canvas != nullptr && canvas->UsesCamera() ? canvas->WorldCamera->WorldUnitsPerPixel() : 1.0f;
    Node& viewport = ViewportNode();
    Vector2 offset = viewport.WorldMatrix().Inverse().ApplyVector(screenDelta * perPixel);
    // Locked axes are dropped after the conversion, so they are the viewport's own axes even when
    // it is rotated.
    if (!Horizontal) offset.x = 0.0f;
    if (!Vertical) offset.y = 0.0f;
    const Vector2 before = NormalizedPosition();
    MoveContent(offset);
    // Back inside the bounds along the axes that moved.
    const Vector2 after = NormalizedPosition();
    // NormalizedPosition clamps what it reads, so writing it back undoes an overshoot. A locked
    // axis gets its share from before the move.
    SetNormalizedPosition({Horizontal ? after.x : before.x, Vertical ? after.y : before.y});
}

// Nothing to prepare: each OnDrag applies its own Delta.
void ScrollRect::OnBeginDrag(PointerEventData&) {}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (eventData.Button != PointerButton::Left || !IsActiveAndEnabled()) return;
    MoveContentBy(eventData.Delta);
}

void ScrollRect::OnEndDrag(PointerEventData&) {}

}  // namespace tindrel::ui
