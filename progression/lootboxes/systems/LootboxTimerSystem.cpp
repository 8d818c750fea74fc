/*
 * Binds the generic timer system to the lootbox context and its Timer component.
 */
#include "progression/lootboxes/systems/LootboxTimerSystem.h"

#include <utility>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/Lootbox/LootboxContext.h"

namespace tindrel {

// The base takes the accessor before the context, the reverse of LootboxTimerReplacedSystem.
LootboxTimerSystem::LootboxTimerSystem(std::shared_ptr<TimerAccess> timerAccess, std::shared_ptr<Contexts> contexts,
                                       std::shared_ptr<ITimeProvider> timeProvider)
    : ATimerSystem<LootboxEntity>(std::move(timerAccess), contexts->lootbox(), std::move(timeProvider)) {}

}  // namespace tindrel
