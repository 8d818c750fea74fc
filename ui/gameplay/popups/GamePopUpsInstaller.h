#pragma once

#include "platform/di/Fwd.h"

namespace tindrel {

// Binds the game scene's small pop-ups: each window, its controller and its view
// over its screen.
void InstallGamePopUps(di::Container& scene);

}  // namespace tindrel
