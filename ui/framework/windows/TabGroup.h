#pragma once

#include <initializer_list>

#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Toggle.h"

namespace tindrel {

// Toggles of tabs that behave as one group: one tab on screen at a time, never
// none. Called with a toggle's new value: the tab turned on shows its container
// and turns the others off; a tab turned off hides its container only when
// another is on, else the tap is undone and it stays on screen.
void ShowGroupTab(ui::Toggle& toggle, ui::Node& container, bool on, std::initializer_list<ui::Toggle*> group);

}  // namespace tindrel
