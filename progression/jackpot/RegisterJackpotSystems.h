#pragma once

#include "ecs/bootstrap/SystemInstallRegistry.h"

namespace tindrel {

// Registers the jackpot systems against their install entries.
void RegisterJackpotSystems(SystemInstallRegistry& registry);

}  // namespace tindrel
