/*
 * Ties an effect's node to its view: the node is destroyed at once with the view, and activated
 * effects play and stop by switching it on and off.
 */
#include "ui/framework/effects/AFxView.h"

#include "platform/core/Throw.h"
#include "platform/ui/scene/Node.h"

namespace tindrel {

AFxView::AFxView(std::shared_ptr<ui::Node> node) : _node(std::move(node)) {
    if (!_node) core::ThrowArgumentNullException("node");
}

AFxView::~AFxView() {
    // The node may already have been destroyed elsewhere.
    if (!_node->IsDestroyed()) _node->DestroyImmediate();
}

void AFxView::Despawn() {
    if (_despawn) _despawn();
}

void AActivatedFxView::Play() { Node().SetActive(true); }

void AActivatedFxView::Stop() {
    if (!Node().IsDestroyed()) Node().SetActive(false);
}

}  // namespace tindrel
