#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/ISceneManager.h"
#include "startup/loading/Process.h"

namespace tindrel {

// Runs the first scene context of that name: its container installs its bindings
// and starts its services. A context runs once, so a failure here is mended only
// by unloading its scene.
class RunContextProcess final : public Process, public ISingleRunProcess {
public:
    RunContextProcess(std::shared_ptr<engine::ISceneManager> sceneManager, std::string contextName)
        : _sceneManager(std::move(sceneManager)), _contextName(std::move(contextName)) {}

    void Do(std::function<void()> onComplete) override;

    // The named context; throws when no loaded scene carries one.
    static std::shared_ptr<engine::SceneContext> FindContext(const engine::ISceneManager& sceneManager,
                                                             const std::string& contextName);

private:
    std::shared_ptr<engine::ISceneManager> _sceneManager;
    std::string _contextName;
};

}  // namespace tindrel
