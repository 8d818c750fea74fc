#pragma once

#include <string>
#include <utility>

#include "ecs/bootstrap/EcsInstaller.h"
#include "ecs/generated/Contexts.h"

namespace tindrel {

// The game scene's entity world: three contexts, the game systems, the event
// features of six contexts (after every rule, so listeners hear of a frame's
// changes in that frame), then the clean-ups of Game and Jackpot.
class EcsGameInstaller final : public EcsInstaller {
public:
    EcsGameInstaller(std::string objectName, bool isDebug, const SystemInstallRegistry& registry,
                     Contexts& contexts = Contexts::sharedInstance())
        : EcsInstaller(std::move(objectName), isDebug, registry, contexts) {}

protected:
    void InstallSystems(di::Container& container, bool isDebug) override;
};

}  // namespace tindrel
