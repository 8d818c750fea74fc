#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/ISceneManager.h"
#include "platform/rx/Disposable.h"
#include "startup/loading/Process.h"

namespace tindrel {

// Unloads a scene (its contexts' containers end) and completes when the engine
// reports the unload done.
class SceneUnloadProcess final : public Process, public IProcessName {
public:
    SceneUnloadProcess(std::shared_ptr<engine::ISceneManager> sceneManager, std::string sceneName);

    void Do(std::function<void()> onComplete) override;
    std::optional<std::string> ProcessName() const override { return "Loading.Process.SceneUnload"; }

private:
    std::shared_ptr<engine::ISceneManager> _sceneManager;
    std::string _sceneName;
    std::shared_ptr<engine::AsyncOperation> _operation;
    std::function<void()> _complete;
    rx::Disposable _registration;
};

}  // namespace tindrel
