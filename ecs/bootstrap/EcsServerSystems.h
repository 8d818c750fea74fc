#pragma once

#include "ecs/bootstrap/SystemInstallRegistry.h"
#include "platform/di/Fwd.h"

namespace tindrel {

// The install lists of the Server systems, one method per priority in use.
class EcsServerSystems {
public:
    // Every list of the type, in priority order; debug-only systems are never installed.
    static void Install(di::Container& container, bool isDebug, const SystemInstallRegistry& registry);
};

}  // namespace tindrel
