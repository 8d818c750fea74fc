#pragma once

#include "ecs/bootstrap/SystemInstallRegistry.h"

namespace tindrel {

// Registers the lootbox systems against their install entries.
void RegisterLootboxesSystems(SystemInstallRegistry& registry);

}  // namespace tindrel
