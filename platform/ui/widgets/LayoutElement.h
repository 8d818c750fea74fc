#pragma once

#include "platform/ui/scene/Component.h"

namespace tindrel::ui {

// A child's own wishes in a layout group: a preferred size (negative: use the
// node's size) or no place in the layout at all.
class LayoutElement final : public Component {
public:
    // Looked up on every child of every layout group, every frame.
    static constexpr ComponentKind KindOf = ComponentKind::LayoutElement;
    LayoutElement() : Component(KindOf) {}

    bool IgnoreLayout = false;
    float MinWidth = -1.0f;
    float MinHeight = -1.0f;
    float PreferredWidth = -1.0f;
    float PreferredHeight = -1.0f;
};

}  // namespace tindrel::ui
