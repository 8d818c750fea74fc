#pragma once

#include <memory>

#include "platform/di/Fwd.h"

namespace tindrel::ui {
class IGameCamera;
}

namespace tindrel {

// The camera that looks at the game world: one world unit per reference pixel,
// the screen's lower-left corner at the world's origin, as the overlay canvases
// lay out their nodes.
std::shared_ptr<ui::IGameCamera> MakeGameCamera();

// Binds into the game scene's container the screens around the board: the
// tutorial overlay (shared by every window that lists it) with its finger and
// ring, the tutorial's message window, the track places, the unit-unlocked
// window, the world-space tap catcher and the game camera it casts through,
// the canvas conversions the ring uses, and the backdrop. The HUD window that
// takes the overlay, the track places and the catcher is bound by its own installer.
void InstallSceneViews(di::Container& scene);

}  // namespace tindrel
