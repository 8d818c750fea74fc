#pragma once

#include "platform/di/Fwd.h"

namespace tindrel {

// Binds the lootbox summary's item pool and moves, and the jackpot reels' runner.
void InstallLootboxViews(di::Container& scene);

}  // namespace tindrel
