/*
 * Binds the derived installer's systems into a container, then the MainBootstrap that collects
 * them.
 */
#include "ecs/bootstrap/EcsInstaller.h"

#include <utility>

namespace tindrel {

// The registry and the contexts are kept as pointers, so both must outlive the installer.
EcsInstaller::EcsInstaller(std::string objectName, bool isDebug, const SystemInstallRegistry& registry,
                           Contexts& contexts)
    : _objectName(std::move(objectName)), _isDebug(isDebug), _registry(&registry), _contexts(&contexts) {}

void EcsInstaller::InstallBindings(di::Container& container) {
    InstallSystems(container, _isDebug);
    container.BindInterfacesAndSelfTo<MainBootstrap>().NonLazy().WithArguments(_objectName);
}

}  // namespace tindrel
