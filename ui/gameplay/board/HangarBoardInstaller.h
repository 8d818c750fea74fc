#pragma once

#include "platform/di/Fwd.h"

namespace tindrel {

// Binds the hangar board into a game-scene container: the hangar item factory,
// the board and drag views over their screens with their controllers, the
// hover and effect companions and the extra-hangar offer handler. The window
// that shows the board is bound by the scene.
void InstallHangarBoard(di::Container& scene);

// The board and the drag picture alone, with their controllers and the hover
// companion: what a scene of the board without the HUD needs.
void InstallHangarBoardViews(di::Container& scene);

}  // namespace tindrel
