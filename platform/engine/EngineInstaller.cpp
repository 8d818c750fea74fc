#include "platform/engine/EngineInstaller.h"

#include "platform/di/Container.h"
#include "platform/engine/Application.h"

namespace tindrel::engine {

void EngineInstaller::InstallBindings(di::Container& container) {
    container.Bind<IApplication>().FromInstance(_application->SelfHandle());
    container.Bind<ITime>().FromInstance(_application->TimeHandle());
    container.Bind<ISceneManager>().FromInstance(_application->ScenesHandle());
    container.Bind<rx::Scheduler>().FromInstance(_application->SchedulerHandle());
}

}  // namespace tindrel::engine
