#pragma once

#include "platform/ui/scene/Color.h"
#include "platform/ui/scene/Component.h"

namespace tindrel::ui {

// A component that draws something in its node's rect and can catch the pointer.
class Graphic : public Component {
public:
    Color TintColor = Color::White();
    // Whether the pointer hits it; text and decorations usually turn it off.
    bool RaycastTarget = true;

protected:
    explicit Graphic(ComponentKind kind) : Component(kind) {}
};

}  // namespace tindrel::ui
