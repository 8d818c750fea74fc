/*
 * Takes the root container through one life: installers are collected, Run applies them and starts
 * the container, and Dispose tears it down.
 */
#include "platform/engine/ProjectContext.h"

#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/di/Container.h"

namespace tindrel::engine {

ProjectContext::ProjectContext() : _container(std::make_unique<di::Container>()) {}

ProjectContext::~ProjectContext() {
    try {
        Dispose();
    } catch (...) {
        // The container logs its own hook failures; nothing may escape here.
    }
}

void ProjectContext::AddInstaller(std::unique_ptr<di::Installer> installer) {
    if (!installer) throw core::ArgumentNullException("installer");
    if (_hasRun) throw core::InvalidOperationException("[ProjectContext] Installers must be added before the context runs");
    _installers.push_back(std::move(installer));
}

void ProjectContext::Run() {
    if (_hasRun) throw core::InvalidOperationException("[ProjectContext] The project context has already run");
    // Set before installing, so a failed run cannot be repeated and an installer cannot add to the
    // list being iterated.
    _hasRun = true;
    for (auto& installer : _installers) _container->Install(*installer);
    // Every installer has been applied by now, so start-up does not depend on the order they were
    // added in.
    _container->Start();
}

void ProjectContext::Dispose() { _container->Dispose(); }

}  // namespace tindrel::engine
