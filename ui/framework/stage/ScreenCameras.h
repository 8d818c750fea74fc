#pragma once

#include <memory>

#include "platform/ui/camera/ICamera.h"

namespace tindrel {

// The game world is laid out on the stage in screen pixels: the scene's two
// cameras look at the reference screen one to one, so world and screen points
// are the same. Each is a camera view on a node of its own, which the handle keeps.
std::shared_ptr<ui::IGameCamera> MakeGameCamera();
std::shared_ptr<ui::IUiCamera> MakeUiCamera();

}  // namespace tindrel
