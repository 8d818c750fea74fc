#pragma once

#include "ecs/bootstrap/SystemInstallRegistry.h"

namespace tindrel {

// The coach phase, selection, timer and card-skill systems, each against its install-table entry.
void RegisterCoachesSystems(SystemInstallRegistry& registry);

}  // namespace tindrel
