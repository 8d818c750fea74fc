/*
 * Switches the active scene; a name without a loaded scene is only logged, and the step completes
 * regardless.
 */
#include "startup/loading/SetActiveSceneProcess.h"

#include "platform/core/Log.h"

namespace tindrel {

void SetActiveSceneProcess::Do(std::function<void()> onComplete) {
    if (!_sceneManager->SetActiveScene(_name)) {
        core::Log::Error("SetActiveSceneProcess", "No loaded scene is named " + _name);
    }
    onComplete();
}

}  // namespace tindrel
