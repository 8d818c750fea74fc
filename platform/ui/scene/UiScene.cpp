/*
 * Keeps the list of root nodes and hands out their canvases sorted for drawing. Entries that were
 * destroyed or given a parent stay listed until AddRoot or RemoveRoot sweeps them out, so the
 * walks in between skip destroyed ones themselves.
 */
#include "platform/ui/scene/UiScene.h"

#include <algorithm>

#include "platform/core/Throw.h"
#include "platform/ui/scene/Canvas.h"
#include "platform/ui/scene/Node.h"

namespace tindrel::ui {

void UiScene::AddRoot(std::shared_ptr<Node> root) {
    if (!root) core::ThrowArgumentNullException("root");
    if (root->Parent() != nullptr) {
        core::ThrowInvalidOperationException("[UiScene] '" + root->Path() + "' has a parent and cannot be a root");
    }
    DropDestroyed();
    if (std::find(_roots.begin(), _roots.end(), root) == _roots.end()) _roots.push_back(std::move(root));
}

void UiScene::RemoveRoot(const Node& root) {
    std::erase_if(_roots, [&](const auto& held) { return held.get() == &root; });
    DropDestroyed();
}

void UiScene::DropDestroyed() {
    std::erase_if(_roots, [](const auto& held) { return held->IsDestroyed() || held->Parent() != nullptr; });
}

void UiScene::CanvasesInDrawOrder(std::vector<Canvas*>& out) const {
    out.clear();
    for (const auto& root : _roots) {
        if (root->IsDestroyed() || root->Parent() != nullptr || !root->ActiveSelf()) continue;
        // Looks at the root node alone; a canvas deeper in the tree is not listed.
        Canvas* canvas = root->GetComponent<Canvas>();
        if (canvas == nullptr || !canvas->Enabled()) continue;
        // Insertion keeps equal orders in root order and allocates nothing once `out` has grown.
        auto at = std::upper_bound(out.begin(), out.end(), canvas->SortingOrder,
                                   [](int order, const Canvas* held) { return order < held->SortingOrder; });
        // With orders 0, 5, 5 held, another 5 goes to the end and another 0 to index 1.
        out.insert(at, canvas);
    }
}

void UiScene::SetScreenSize(Vector2 pixels) {
    for (const auto& root : _roots) {
        if (root->IsDestroyed()) continue;
        // Inactive roots and disabled canvases are fitted too, so they have the current size once
        // switched on.
        if (Canvas* canvas = root->GetComponent<Canvas>()) canvas->SetScreenSize(pixels);
    }
}

}  // namespace tindrel::ui
