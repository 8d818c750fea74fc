#pragma once

#include <string>

#include "platform/di/Fwd.h"

namespace tindrel::Menu {

// The scene's canvases, holding one new canvas on the stage under ECanvasId::Ui,
// made when the scene first needs it and taken off the stage with the scene.
void BindSceneCanvas(di::Container& scene, std::string canvasName, int sortingOrder);

}  // namespace tindrel::Menu
