#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/ISceneManager.h"
#include "platform/rx/Disposable.h"
#include "startup/loading/Process.h"

namespace tindrel {

// Registers for a scene context's resolved event and completes at once; the
// action runs later, when the context has resolved.
class PostContextResolveProcess final : public Process {
public:
    PostContextResolveProcess(std::shared_ptr<engine::ISceneManager> sceneManager, std::string contextName,
                              std::function<void(engine::SceneContext&)> onPostResolve)
        : _sceneManager(std::move(sceneManager)),
          _contextName(std::move(contextName)),
          _onPostResolve(std::move(onPostResolve)) {}

    void Do(std::function<void()> onComplete) override;

private:
    std::shared_ptr<engine::ISceneManager> _sceneManager;
    std::string _contextName;
    std::function<void(engine::SceneContext&)> _onPostResolve;
    std::shared_ptr<engine::SceneContext> _context;
    rx::Disposable _registration;
};

}  // namespace tindrel
