/*
 * Starts an asynchronous scene load and completes the step from the operation's completed event,
 * not from Do.
 */
#include "startup/loading/SceneLoadingProcess.h"

#include <utility>

namespace tindrel {

SceneLoadingProcess::SceneLoadingProcess(std::shared_ptr<engine::ISceneManager> sceneManager, std::string sceneName,
                                         engine::LoadSceneMode mode)
    : _sceneManager(std::move(sceneManager)), _sceneName(std::move(sceneName)), _mode(mode) {}

void SceneLoadingProcess::Do(std::function<void()> onComplete) {
    _complete = std::move(onComplete);
    _operation = _sceneManager->LoadSceneAsync(_sceneName, _mode);
    _registration = _operation->Completed().Subscribe([this] {
        _registration.Dispose();
        // The member is emptied before the call, so a second report completes nothing and the
        // completion can start further steps freely.
        if (auto complete = std::exchange(_complete, nullptr)) complete();
    });
}

}  // namespace tindrel
