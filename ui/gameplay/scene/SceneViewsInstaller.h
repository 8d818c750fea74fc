#pragma once

#include "platform/di/Fwd.h"

namespace tindrel {

// Binds into the game scene's container the screens around the board: the
// tutorial overlay (shared by every window that lists it) with its finger and
// ring, the tutorial's message window, the track places, the unit-unlocked
// window, the world-space tap catcher, the canvas conversions the ring uses,
// and the backdrop. The HUD window that takes the overlay, the track places
// and the catcher is bound by its own installer; the cameras are the scene's
// (UiAssetsInstaller).
void InstallSceneViews(di::Container& scene);

}  // namespace tindrel
