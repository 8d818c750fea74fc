#pragma once

#include <string>

#include "ui/framework/windows/Window.h"
#include "ui/gameplay/board/DragableHangarController.h"
#include "ui/gameplay/board/HangarsController.h"

namespace tindrel {

// The board and the drag picture alone, for trying drags and merges.
class DragTestWindow final : public WindowOf<HangarsController, DragableHangarController> {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "DragTestWindow"; }
};

}  // namespace tindrel
