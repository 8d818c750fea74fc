#pragma once

#include <string>
#include <utility>

#include "ecs/bootstrap/EcsInstaller.h"
#include "ecs/generated/Contexts.h"

namespace tindrel {

// The project container's entity world: the timer accessors, seven contexts, the
// destroyed-entity clean-ups of six of them, then the client systems.
class EcsProjectInstaller final : public EcsInstaller {
public:
    EcsProjectInstaller(std::string objectName, bool isDebug, const SystemInstallRegistry& registry,
                        Contexts& contexts = Contexts::sharedInstance())
        : EcsInstaller(std::move(objectName), isDebug, registry, contexts) {}

    static void BindComponentAccess(di::Container& container);

protected:
    void InstallSystems(di::Container& container, bool isDebug) override;
};

}  // namespace tindrel
