/*
 * Resolves the bootstrap only when the step runs, resets it and completes in the same call.
 */
#include "startup/loading/ResetBootstrapProcess.h"

#include <utility>

#include "ecs/bootstrap/IBootstrap.h"
#include "platform/di/Container.h"

namespace tindrel {

void ResetBootstrapProcess::Do(std::function<void()> onComplete) {
    _container->Resolve<IBootstrap>()->Reset();
    onComplete();
}

}  // namespace tindrel
