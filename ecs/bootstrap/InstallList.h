#pragma once

#include "ecs/bootstrap/ExecutionPriority.h"
#include "ecs/bootstrap/ExecutionType.h"
#include "ecs/bootstrap/SystemInstallRegistry.h"
#include "platform/di/Fwd.h"

namespace tindrel {

// Binds, in ascending install order (equal orders in table order), every registered
// system of one list. No system is debug-only, so the debug flag changes nothing.
void InstallList(di::Container& container, ExecutionType type, ExecutionPriority priority, bool isDebug,
                 const SystemInstallRegistry& registry);

}  // namespace tindrel
