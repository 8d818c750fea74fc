#include "startup/composition/GameBackendBindings.h"

#include "backend/achievements/AchievementManager.h"

namespace tindrel::GameBackendBindings {

void BindAchievementManager(di::Container& container) {
    container.Bind<IGameEventListener, AchievementManager>().To<AchievementManager>().NonLazy();
}

}  // namespace tindrel::GameBackendBindings
