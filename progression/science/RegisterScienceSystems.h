#pragma once

#include "ecs/bootstrap/SystemInstallRegistry.h"

namespace tindrel {

// The science purchase guard and purchase, each against its install-table entry.
void RegisterScienceSystems(SystemInstallRegistry& registry);

}  // namespace tindrel
