/*
 * Adds the effects canvas to the stage and enters it in the scene's canvases under its key.
 */
#include "ui/framework/effects/FxCanvas.h"

#include "platform/core/Throw.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel {

FxCanvas::FxCanvas(std::shared_ptr<UiStage> stage, std::shared_ptr<SceneCanvases> canvases) : _stage(std::move(stage)) {
    if (!_stage) core::ThrowArgumentNullException("stage");
    // Both checks come before AddCanvas, so a null argument leaves no stray canvas on the stage.
    if (!canvases) core::ThrowArgumentNullException("canvases");
    _canvas = _stage->AddCanvas("EffectsCanvas", SortingOrder);
    canvases->Add(CanvasKey, _canvas);
}

}  // namespace tindrel
