/*
 * Binds the Game rows of the install table into a container, with one call of InstallList per
 * priority.
 */
#include "ecs/bootstrap/EcsGameSystems.h"

#include "ecs/bootstrap/InstallList.h"

namespace tindrel {

void EcsGameSystems::Normal(di::Container& container, bool isDebug, const SystemInstallRegistry& registry) {
    InstallList(container, ExecutionType::Game, ExecutionPriority::Normal, isDebug, registry);
}

void EcsGameSystems::Low(di::Container& container, bool isDebug, const SystemInstallRegistry& registry) {
    InstallList(container, ExecutionType::Game, ExecutionPriority::Low, isDebug, registry);
}

void EcsGameSystems::Install(di::Container& container, bool /*isDebug*/, const SystemInstallRegistry& registry) {
    Normal(container, false, registry);
    // Low comes after every Normal entry whatever the orders say: SkillTimerReplacedSystem at Low
    // 100 follows StartLootboxOpenAnimationSystem at Normal 950.
    Low(container, false, registry);
}

}  // namespace tindrel
