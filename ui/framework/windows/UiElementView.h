#pragma once

#include <array>

#include "platform/ui/scene/Component.h"
#include "ui/framework/windows/IUiElement.h"

namespace tindrel {

// A part of a screen that the tutorial can point at, as a component of its
// node: its id is the node's instance id and its position the node's world
// position. Its name and what highlighting looks like are the element kind's.
class UiElementView : public ui::Component, public IUiElement {
public:
    int Id() const override;
    std::array<float, 3> Position() const override;
};

}  // namespace tindrel
