#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/di/Fwd.h"
#include "platform/di/Installer.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/SceneDefinition.h"
#include "platform/rx/Unit.h"

namespace tindrel::engine {

// The injection context of one scene object. Running it makes a child of the
// project container, installs the context's installers into it and starts it
// (eager services are created, initialize hooks run), then raises Resolved.
// The container lives until the context's scene unloads.
class SceneContext {
public:
    SceneContext(std::string objectName, std::vector<InstallerFactory> installers, di::Container& parent);
    ~SceneContext();
    SceneContext(const SceneContext&) = delete;
    SceneContext& operator=(const SceneContext&) = delete;

    // The name of the object that carries the context ("GameContext").
    const std::string& Name() const { return _name; }

    // Runs once; a second run, or a run after disposal, is refused. A failing
    // installer or initialize hook propagates to the caller; the partly built
    // container is still torn down with the scene.
    void Run();
    bool HasRun() const { return _hasRun; }
    // The context's container; none before Run and after Dispose.
    di::Container* Container() const { return _container; }

    // Raised after a successful Run.
    const rx::IObservable<rx::Unit>& Resolved() const { return _resolved; }

    // Destroys the container (its dispose hooks run). Called by the scene manager
    // at the end of a frame; later calls do nothing.
    void Dispose();
    bool IsDisposed() const { return _disposed; }

private:
    std::string _name;
    std::vector<InstallerFactory> _installerFactories;
    di::Container* _parent;
    di::Container* _container = nullptr;
    // Kept with the container: bindings may refer to what their installer holds.
    std::vector<std::unique_ptr<di::Installer>> _installers;
    EngineEvent<rx::Unit> _resolved;
    bool _hasRun = false;
    bool _disposed = false;
};

}  // namespace tindrel::engine
