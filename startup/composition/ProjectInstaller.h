#pragma once

#include "ecs/bootstrap/SystemInstallRegistry.h"
#include "platform/di/Installer.h"
#include "startup/composition/CompositionSettings.h"

namespace tindrel {

// The project container's own bindings, in the order of the project's
// composition: the progress-recovery sequences, the box factory, the project
// signals, the start-up and project services, the profile instances, skills and
// parameters; then the content tables, the persistence and serialization
// installers and the project's entity world with its client systems.
//
// Needs from the container: the engine's services (EngineInstaller), the
// machine's (PlatformServicesInstaller) and the backend's (BackendInstaller),
// installed before it, and whatever the layers above bind (analytics).
class ProjectInstaller final : public di::Installer {
public:
    ProjectInstaller(CompositionSettings settings, const SystemInstallRegistry& registry)
        : _settings(std::move(settings)), _registry(&registry) {}

    void InstallBindings(di::Container& container) override;

private:
    CompositionSettings _settings;
    const SystemInstallRegistry* _registry;
};

}  // namespace tindrel
