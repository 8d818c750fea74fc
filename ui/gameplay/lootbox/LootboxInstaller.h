#pragma once

#include "platform/di/Fwd.h"

namespace tindrel {

// Binds the lootbox opening (its window, run of steps, summary pool and moves)
// and the two chest pop-ups of the game scene.
void InstallLootboxScreens(di::Container& scene);

}  // namespace tindrel
