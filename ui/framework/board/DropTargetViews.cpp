/*
 * Puts a ViewIndex on the target's node and keeps a plain pointer to it.
 */
#include "ui/framework/board/DropTargetViews.h"

#include <utility>

#include "platform/ui/scene/Node.h"

namespace tindrel {

DropTargetView::DropTargetView(std::shared_ptr<ui::Node> node, int index)
    : ScreenView(std::move(node)), _index(&Root().AddComponent<ViewIndex>(index)) {}

}  // namespace tindrel
