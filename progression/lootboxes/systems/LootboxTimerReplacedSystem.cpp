/*
 * Binds the generic timer-replaced system to the lootbox context; the behaviour itself comes from
 * the base class.
 */
#include "progression/lootboxes/systems/LootboxTimerReplacedSystem.h"

#include <utility>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/Lootbox/LootboxContext.h"

namespace tindrel {

// The two accessors let the base reach Timer and TimerTimeLeft without knowing the entity type.
// The contexts are needed only during construction, so no member keeps them.
LootboxTimerReplacedSystem::LootboxTimerReplacedSystem(std::shared_ptr<Contexts> contexts,
                                                       std::shared_ptr<TimerAccess> timerAccess,
                                                       std::shared_ptr<TimeLeftAccess> timeLeftAccess,
                                                       std::shared_ptr<ITimeProvider> timeProvider)
    : ATimerReplacedSystem<LootboxEntity>(contexts->lootbox(), std::move(timerAccess), std::move(timeLeftAccess),
                                          std::move(timeProvider)) {}

}  // namespace tindrel
