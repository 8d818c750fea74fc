#pragma once

#include <memory>

#include "platform/di/Inject.h"

namespace tindrel::ui {
class Node;
}

namespace tindrel {

class SceneCanvases;
class UiStage;

// The game scene's canvas of effects, over the screens and under the notices:
// the pools make their views here, and the tap burst lives here. It takes no
// pointer: its effects are no raycast targets. The scene's end takes it off the stage.
class FxCanvas final {
public:
    using Deps = di::Inject<UiStage, SceneCanvases>;
    static constexpr int CanvasKey = 3;
    static constexpr int SortingOrder = 1;

    FxCanvas(std::shared_ptr<UiStage> stage, std::shared_ptr<SceneCanvases> canvases);

    UiStage& Stage() const { return *_stage; }
    ui::Node& Root() const { return *_canvas; }

private:
    std::shared_ptr<UiStage> _stage;
    std::shared_ptr<ui::Node> _canvas;
};

}  // namespace tindrel
