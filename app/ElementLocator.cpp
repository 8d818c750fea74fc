#include "app/ElementLocator.h"

#include <vector>

#include "platform/ui/scene/Canvas.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/scene/UiScene.h"
#include "ui/framework/windows/UiElementView.h"

namespace tindrel::app {

namespace {

// Depth first, the last child first: later siblings are drawn over earlier
// ones, so a pop-up's element wins over a same-named one of the window below.
// An inactive node hides its whole subtree.
const UiElementView* FindIn(const ui::Node& node, std::string_view name) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return nullptr;
    for (const auto& component : node.Components()) {
        const auto* element = dynamic_cast<const UiElementView*>(component.get());
        if (element != nullptr && element->Enabled() && element->Name() == name) return element;
    }
    const auto& children = node.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (const auto* found = FindIn(**it, name)) return found;
    }
    return nullptr;
}

}  // namespace

std::optional<ui::Vector2> FindElementCentre(const ui::UiScene& scene, std::string_view name) {
    std::vector<ui::Canvas*> canvases;
    scene.CanvasesInDrawOrder(canvases);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const ui::Canvas& canvas = **it;
        const UiElementView* element = FindIn(canvas.GetNode(), name);
        if (element == nullptr) continue;
        const ui::Vector2 centre = element->GetNode().WorldRect().Center();
        return canvas.WorldToScreenPoint({centre.x, centre.y, 0.0f});
    }
    return std::nullopt;
}

}  // namespace tindrel::app
