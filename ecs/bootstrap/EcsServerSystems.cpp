#include "ecs/bootstrap/EcsServerSystems.h"


namespace tindrel {

void EcsServerSystems::Install(di::Container& /*container*/, bool /*isDebug*/, const SystemInstallRegistry& /*registry*/) {}

}  // namespace tindrel
