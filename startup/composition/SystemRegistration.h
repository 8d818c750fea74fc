#pragma once

#include "ecs/bootstrap/SystemInstallRegistry.h"

namespace tindrel {

// Registers every entity system of the subsystems against its install-table entry.
void RegisterAllSystems(SystemInstallRegistry& registry);

}  // namespace tindrel
