#pragma once

#include "platform/di/Fwd.h"

namespace tindrel {

// Binds the in-app shop's jackpot panel, the jackpot chances and winners
// pop-ups and the lootbox info pop-up into the game scene's container.
void InstallInappPanels(di::Container& scene);

}  // namespace tindrel
