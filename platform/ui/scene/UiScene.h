#pragma once

#include <memory>
#include <vector>

#include "platform/ui/scene/Vector2.h"

namespace tindrel::ui {

class Canvas;
class Node;

// The roots of the UI: what the renderer draws and where screens are put.
// Destroyed roots are skipped and dropped on the next change.
class UiScene {
public:
    // A root already held is not added twice; a node with a parent is refused.
    void AddRoot(std::shared_ptr<Node> root);
    void RemoveRoot(const Node& root);
    const std::vector<std::shared_ptr<Node>>& Roots() const { return _roots; }

    // The canvases on active, live roots in drawing order: ascending sorting
    // order, ties in the order the roots were added. Fills `out` (cleared first).
    void CanvasesInDrawOrder(std::vector<Canvas*>& out) const;
    // Fits every root canvas to the screen.
    void SetScreenSize(Vector2 pixels);

private:
    void DropDestroyed();

    std::vector<std::shared_ptr<Node>> _roots;
};

}  // namespace tindrel::ui
