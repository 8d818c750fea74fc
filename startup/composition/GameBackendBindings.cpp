/*
 * Registers the game scene's achievement services through a single function, which GameInstaller
 * calls.
 */
#include "startup/composition/GameBackendBindings.h"

#include "backend/achievements/AchievementManager.h"
#include "backend/achievements/GameEventCounters.h"
#include "platform/di/Container.h"

namespace tindrel::GameBackendBindings {

void BindAchievementManager(di::Container& container) {
    container.Bind<IGameEventManager>().To<GameEventCounters>();
    // One binding answers for all three contracts, and NonLazy builds it unasked.
    container.Bind<IAchievementManager, IGameEventListener, AchievementManager>().To<AchievementManager>().NonLazy();
}

}  // namespace tindrel::GameBackendBindings
