#pragma once

#include "platform/ui/scene/Color.h"
#include "platform/ui/scene/Component.h"

namespace tindrel::ui {

// A border drawn around the outside of its node's rect, Width units of the
// node's own space wide, over the node's own widgets and under its children.
// It catches no pointer. Highlights switch it on and off.
class Outline final : public Component {
public:
    static constexpr ComponentKind KindOf = ComponentKind::Outline;
    Outline() : Component(KindOf) {}

    Color EffectColor = Color::FromBytes(255, 214, 0);
    float Width = 6.0f;
};

}  // namespace tindrel::ui
