#pragma once

#include <optional>
#include <string_view>

#include "platform/ui/scene/Vector2.h"

namespace tindrel::ui {
class UiScene;
}

namespace tindrel::app {

// Where a named element of the screens is, in screen pixels (y upwards): the
// centre of the node of the topmost UiElementView of that name that is active
// in the hierarchy: canvases from the topmost down, and within one the nodes
// drawn last first. None when no shown
// element has that name.
std::optional<ui::Vector2> FindElementCentre(const ui::UiScene& scene, std::string_view name);

}  // namespace tindrel::app
