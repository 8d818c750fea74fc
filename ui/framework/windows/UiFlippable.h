#pragma once

#include "platform/ui/widgets/Flippable.h"

namespace tindrel {

// The mirror of a UI graphic (the tutorial finger's picture): a screen file's
// "flippable" component, read by the draw list. Its flags are m_Horizontal and
// m_Veritical, set through `horizontal` and `vertical`.
using UiFlippable = ui::Flippable;

}  // namespace tindrel
