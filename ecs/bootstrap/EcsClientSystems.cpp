/*
 * Installs the registry's client systems of normal priority; Install always passes false for the
 * debug flag, while Normal forwards the value it receives.
 */
#include "ecs/bootstrap/EcsClientSystems.h"

#include "ecs/bootstrap/InstallList.h"

namespace tindrel {

void EcsClientSystems::Normal(di::Container& container, bool isDebug, const SystemInstallRegistry& registry) {
    InstallList(container, ExecutionType::Client, ExecutionPriority::Normal, isDebug, registry);
}

void EcsClientSystems::Install(di::Container& container, bool /*isDebug*/, const SystemInstallRegistry& registry) {
    Normal(container, false, registry);
}

}  // namespace tindrel
