/*
 * Looks a scene context up by name, runs it and completes the step in the same call.
 */
#include "startup/loading/RunContextProcess.h"

#include "platform/core/Exceptions.h"

namespace tindrel {

std::shared_ptr<engine::SceneContext> RunContextProcess::FindContext(const engine::ISceneManager& sceneManager,
                                                                     const std::string& contextName) {
    auto context = sceneManager.FindSceneContext(contextName);
    // The throw keeps Do from running a null context, and it leaves onComplete uncalled.
    if (!context) {
        throw core::InvalidOperationException("[RunContextProcess] Cannot find context with name: " + contextName);
    }
    return context;
}

void RunContextProcess::Do(std::function<void()> onComplete) {
    FindContext(*_sceneManager, _contextName)->Run();
    onComplete();
}

}  // namespace tindrel
