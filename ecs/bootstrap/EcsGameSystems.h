#pragma once

#include "ecs/bootstrap/SystemInstallRegistry.h"
#include "platform/di/Fwd.h"

namespace tindrel {

// The install lists of the Game systems, one method per priority in use.
class EcsGameSystems {
public:
    static void Normal(di::Container& container, bool isDebug, const SystemInstallRegistry& registry);
    static void Low(di::Container& container, bool isDebug, const SystemInstallRegistry& registry);
    // Every list of the type, in priority order; debug-only systems are never installed.
    static void Install(di::Container& container, bool isDebug, const SystemInstallRegistry& registry);
};

}  // namespace tindrel
