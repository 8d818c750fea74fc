#pragma once

#include "foundation/records/Color.h"
#include "platform/ui/scene/Color.h"

namespace tindrel {

// A content colour as the widgets take it.
inline ui::Color ToUiColor(const Color& color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace tindrel
