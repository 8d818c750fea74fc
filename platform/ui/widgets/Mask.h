#pragma once

#include "platform/ui/scene/Component.h"

namespace tindrel::ui {

class Node;

// Clips the node's children to its rect, for drawing and for the pointer.
class Mask final : public Component {
public:
    static constexpr ComponentKind KindOf = ComponentKind::Mask;
    Mask() : Component(KindOf) {}

    // Whether the mask's own graphic is drawn too.
    bool ShowMaskGraphic = true;
};

// Whether a node clips its subtree: it carries an enabled mask, or it is the
// viewport of a scroll rect on itself or on its parent.
bool ClipsChildren(const Node& node);

}  // namespace tindrel::ui
