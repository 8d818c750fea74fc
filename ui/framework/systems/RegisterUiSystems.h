#pragma once

#include "ecs/bootstrap/SystemInstallRegistry.h"

namespace tindrel {

// Registers the systems that connect the world's entities to the screens.
void RegisterUiSystems(SystemInstallRegistry& registry);

}  // namespace tindrel
