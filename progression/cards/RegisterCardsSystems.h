#pragma once

#include "ecs/bootstrap/SystemInstallRegistry.h"

namespace tindrel {

// The card and card level-up systems, each against its install-table entry.
void RegisterCardsSystems(SystemInstallRegistry& registry);

}  // namespace tindrel
