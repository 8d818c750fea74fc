#pragma once

#include "ecs/bootstrap/SystemInstallRegistry.h"

namespace tindrel {

// Registers the parameter and skill systems against their install entries.
void RegisterSkillsSystems(SystemInstallRegistry& registry);

}  // namespace tindrel
