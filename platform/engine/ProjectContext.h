#pragma once

#include <memory>
#include <vector>

#include "platform/di/Fwd.h"
#include "platform/di/Installer.h"

namespace tindrel::engine {

// The root injection context: built once when the application starts, before
// any scene context, and kept until the application ends. Every scene
// context's container is a child of its container.
class ProjectContext {
public:
    ProjectContext();
    ~ProjectContext();
    ProjectContext(const ProjectContext&) = delete;
    ProjectContext& operator=(const ProjectContext&) = delete;

    di::Container& Container() { return *_container; }

    // Installers run in the order added, when the context runs.
    void AddInstaller(std::unique_ptr<di::Installer> installer);
    template <class TInstaller, class... Args>
    void Add(Args&&... args) {
        AddInstaller(std::make_unique<TInstaller>(std::forward<Args>(args)...));
    }

    // Installs and starts the container. A failure here is a start-up failure
    // and reaches the caller. Runs once.
    void Run();
    bool HasRun() const { return _hasRun; }

    // Tears the container down (children first). Later calls do nothing.
    void Dispose();

private:
    std::unique_ptr<di::Container> _container;
    std::vector<std::unique_ptr<di::Installer>> _installers;
    bool _hasRun = false;
};

}  // namespace tindrel::engine
