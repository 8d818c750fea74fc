/*
 * Sets the UI camera as the world camera of one injected canvas node when the systems initialize.
 */
#include "ui/framework/systems/CoordinatesConvertionCanvasInitializeSystem.h"

#include "platform/core/Log.h"
#include "platform/core/Throw.h"
#include "platform/ui/camera/ICamera.h"
#include "platform/ui/scene/Canvas.h"
#include "platform/ui/scene/Node.h"

namespace tindrel {

CoordinatesConvertionCanvasInitializeSystem::CoordinatesConvertionCanvasInitializeSystem(
    std::shared_ptr<ui::IUiCamera> camera, std::shared_ptr<ui::Node> canvas)
    : _camera(std::move(camera)), _canvas(std::move(canvas)) {
    // The checks read the members because the parameters have already been moved from.
    if (!_camera) core::ThrowArgumentNullException("camera");
    if (!_canvas) core::ThrowArgumentNullException("canvas");
}

void CoordinatesConvertionCanvasInitializeSystem::Initialize() {
    auto* canvas = _canvas->GetComponent<ui::Canvas>();
    // A node without a Canvas component is logged and left alone rather than thrown on, unlike a
    // null node in the constructor.
    if (canvas == nullptr) {
        core::Log::Error("CoordinatesConvertionCanvasInitializeSystem",
                         "The node " + _canvas->Path() + " is no canvas: its camera is not set");
        return;
    }
    canvas->WorldCamera = _camera->Camera();
}

}  // namespace tindrel
