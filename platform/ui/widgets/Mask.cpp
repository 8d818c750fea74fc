/*
 * Tells whether a node clips its subtree, from its own mask or from an enabled scroll rect that
 * uses it as viewport.
 */
#include "platform/ui/widgets/Mask.h"

#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace tindrel::ui {

namespace {

bool IsViewportOf(const Node& holder, const Node& node) {
    for (const auto& component : holder.Components()) {
        if (auto* scroll = ComponentAs<ScrollRect>(component.get()); scroll != nullptr && scroll->Enabled()) {
            // ViewportNode falls back to the scroll rect's own node, so one without a viewport
            // clips the node it sits on.
            if (&scroll->ViewportNode() == &node) return true;
        }
    }
    return false;
}

}  // namespace

bool ClipsChildren(const Node& node) {
    if (const Mask* mask = node.GetComponent<Mask>(); mask != nullptr && mask->Enabled()) return true;
    if (IsViewportOf(node, node)) return true;
    return node.Parent() != nullptr && IsViewportOf(*node.Parent(), node);
}

}  // namespace tindrel::ui
