/*
 * Supplies the generic timer base with the card timer accessor, the card context and the clock,
 * and adds no logic of its own.
 */
#include "progression/coaches/CoachTimerSystem.h"

#include <utility>

#include "ecs/generated/Contexts.h"
#include "ecs/timers/access/CardTimerComponentAccess.h"

namespace tindrel {

CoachTimerSystem::CoachTimerSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<ITimeProvider> timeProvider)
    : ATimerSystem<CardEntity>(std::make_shared<CardTimerComponentAccess>(), contexts->card(),
                               std::move(timeProvider)) {}

}  // namespace tindrel
