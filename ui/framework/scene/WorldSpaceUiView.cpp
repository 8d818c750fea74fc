/*
 * Carries a click on the "Catcher" node through its component's command to the subscribers as a
 * screen position.
 */
#include "ui/framework/scene/WorldSpaceUiView.h"

#include <utility>

#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/scene/Node.h"

namespace tindrel {

void WorldSpaceClickCatcher::OnPointerClick(ui::PointerEventData& eventData) { _command.Execute(eventData.Position); }

WorldSpaceUiView::WorldSpaceUiView(std::shared_ptr<ui::Node> root) : ScreenView(std::move(root)) {
    ui::Node& catcher = BindNode("Catcher");
    auto* component = catcher.GetComponent<WorldSpaceClickCatcher>();
    // Added just when the node has none yet, so a second view over the same node reuses the
    // component and a click isn't reported twice.
    if (component == nullptr) component = &catcher.AddComponent<WorldSpaceClickCatcher>();
    _catcher = component->weak_from_this();
}

rx::Disposable WorldSpaceUiView::Subscribe(std::function<void(const ui::Vector2&)> callback) {
    auto catcher = std::static_pointer_cast<WorldSpaceClickCatcher>(_catcher.lock());
    // The catcher is held weakly; once its node is gone the caller gets an empty handle and the
    // callback isn't registered.
    if (!catcher) return {};
    return catcher->Command().Subscribe(std::move(callback));
}

}  // namespace tindrel
