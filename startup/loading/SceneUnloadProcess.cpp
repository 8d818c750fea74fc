/*
 * Starts an asynchronous scene unload and completes the step from the operation's completed event,
 * not from Do.
 */
#include "startup/loading/SceneUnloadProcess.h"

#include <utility>

namespace tindrel {

SceneUnloadProcess::SceneUnloadProcess(std::shared_ptr<engine::ISceneManager> sceneManager, std::string sceneName)
    : _sceneManager(std::move(sceneManager)), _sceneName(std::move(sceneName)) {}

void SceneUnloadProcess::Do(std::function<void()> onComplete) {
    _complete = std::move(onComplete);
    _operation = _sceneManager->UnloadSceneAsync(_sceneName);
    _registration = _operation->Completed().Subscribe([this] {
        _registration.Dispose();
        // Emptied before the call, so the completion runs once even if the event is reported
        // again.
        if (auto complete = std::exchange(_complete, nullptr)) complete();
    });
}

}  // namespace tindrel
