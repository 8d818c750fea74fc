/*
 * Finds the pointer's hits in one canvas by walking its node tree in drawing order. The pointer
 * position is converted to a world point once, and each node tests it in its own local space,
 * using a placement built from its parent's. One depth counter runs through the whole walk, so the
 * event system can sort the hits by what is drawn on top.
 */
#include "platform/ui/input/GraphicRaycaster.h"

#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/scene/Canvas.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Graphic.h"
#include "platform/ui/widgets/Mask.h"

namespace tindrel::ui {

namespace {

// The node's own settings for input: a group that blocks nothing switches the whole subtree off.
bool GroupBlocksNothing(const Node& node) {
    for (const auto& component : node.Components()) {
        if (auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            group != nullptr && group->Enabled() && !group->BlocksRaycasts) {
            return true;
        }
    }
    return false;
}

// One eligible graphic is enough, so a node with several still yields a single hit.
bool HasHitGraphic(const Node& node) {
    for (const auto& component : node.Components()) {
        if (auto* graphic = dynamic_cast<const Graphic*>(component.get());
            graphic != nullptr && graphic->Enabled() && graphic->RaycastTarget) {
            return true;
        }
    }
    return false;
}

}  // namespace

const Canvas* GraphicRaycaster::OwnCanvas() const { return GetNode().GetComponent<Canvas>(); }

int GraphicRaycaster::SortingOrder() const {
    const Canvas* canvas = OwnCanvas();
    return canvas != nullptr ? canvas->SortingOrder : 0;
}

bool GraphicRaycaster::IsActive() const {
    const Canvas* canvas = OwnCanvas();
    return canvas != nullptr && canvas->Enabled() && IsActiveAndEnabled();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    if (!IsActive()) return;
    const Node& root = GetNode();
    const Vector3 world = OwnCanvas()->ScreenToWorldPoint(eventData.Position);
    int depth = 0;
    Walk(root, root.Place(), world, eventData, results, depth);
}

void GraphicRaycaster::Walk(const Node& node, const Placement& placement, Vector3 world,
                            const PointerEventData& eventData, std::vector<RaycastResult>& results, int& depth) const {
    // Leaves out the whole subtree, whose graphics then take no depth numbers either.
    if (!node.ActiveSelf() || node.IsDestroyed() || GroupBlocksNothing(node)) return;
    const Vector2 local = placement.World.Inverse().Apply(world.XY());
    // A node whose transform cannot be inverted, such as one scaled to zero, is never hit.
    const bool inside = placement.World.IsInvertible() && placement.LocalRect.Contains(local);
    if (HasHitGraphic(node)) {
        // Counted even when the pointer misses, so depth is a drawing position: with three
        // graphics and the pointer over the first and third, the hits get 1 and 3.
        ++depth;
        if (inside) {
            RaycastResult hit;
            hit.Target = const_cast<Node&>(node).shared_from_this();
            hit.Module = this;
            hit.SortingOrder = SortingOrder();
            hit.Depth = depth;
            hit.ScreenPosition = eventData.Position;
            hit.WorldPosition = world;
            results.push_back(std::move(hit));
        }
    }
    // Only a clipping node hides its children here; otherwise a child reaching outside its parent
    // can still be hit.
    if (!inside && ClipsChildren(node)) return;
    for (const auto& child : node.Children()) Walk(*child, child->PlaceUnder(placement), world, eventData, results, depth);
}

}  // namespace tindrel::ui
