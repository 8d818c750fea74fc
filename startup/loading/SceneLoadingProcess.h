#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/ISceneManager.h"
#include "platform/rx/Disposable.h"
#include "startup/loading/Process.h"

namespace tindrel {

// Loads a scene, in place of every loaded one or beside them, and completes when
// the engine reports the load done.
class SceneLoadingProcess final : public Process, public IProgressable, public IProcessName {
public:
    SceneLoadingProcess(std::shared_ptr<engine::ISceneManager> sceneManager, std::string sceneName,
                        engine::LoadSceneMode mode);

    void Do(std::function<void()> onComplete) override;
    float Progress() const override { return _operation ? _operation->Progress() : 0.0f; }
    std::optional<std::string> ProcessName() const override { return "Loading.Process.SceneLoading"; }

private:
    std::shared_ptr<engine::ISceneManager> _sceneManager;
    std::string _sceneName;
    engine::LoadSceneMode _mode;
    std::shared_ptr<engine::AsyncOperation> _operation;
    std::function<void()> _complete;
    rx::Disposable _registration;
};

}  // namespace tindrel
