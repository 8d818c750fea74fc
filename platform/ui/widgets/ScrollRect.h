#pragma once

#include <memory>

#include "platform/ui/events/PointerHandlers.h"
#include "platform/ui/scene/Component.h"
#include "platform/ui/scene/Rect.h"
#include "platform/ui/scene/Vector2.h"

namespace tindrel::ui {

class Node;

// A scrolling area: the content node moves inside the viewport node (its own
// node when none is set), which clips it. Dragging moves the content along the
// enabled axes, kept within its bounds. The normalized position is 0..1 per
// axis: x 0 shows the content's left edge, y 1 its top edge; content that fits
// the viewport sits at the left and the top.
class ScrollRect final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    static constexpr ComponentKind KindOf = ComponentKind::ScrollRect;
    ScrollRect() : Component(KindOf) {}

    std::weak_ptr<Node> Content;
    std::weak_ptr<Node> Viewport;
    bool Horizontal = false;
    bool Vertical = true;

    // The viewport node: the set one, or this component's own.
    Node& ViewportNode() const;

    Vector2 NormalizedPosition() const;
    // Clamped to 0..1; does nothing without content.
    void SetNormalizedPosition(Vector2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);

    // The content's bounds in the viewport's own space.
    Rect ContentBounds() const;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    // Moves the content by an offset given in the viewport's own space.
    void MoveContent(Vector2 viewportOffset);
    void MoveContentBy(Vector2 screenDelta);
};

}  // namespace tindrel::ui
