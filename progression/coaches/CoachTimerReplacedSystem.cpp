/*
 * Binds the generic timer-replaced logic to cards by giving the base class the card context,
 * accessors for the timer and its time left, and the clock; it adds no behaviour of its own.
 */
#include "progression/coaches/CoachTimerReplacedSystem.h"

#include <utility>

#include "ecs/generated/Contexts.h"
#include "ecs/timers/access/CardTimerComponentAccess.h"
#include "ecs/timers/access/CardTimerTimeLeftComponentAccess.h"

namespace tindrel {

CoachTimerReplacedSystem::CoachTimerReplacedSystem(std::shared_ptr<Contexts> contexts,
                                                   std::shared_ptr<ITimeProvider> timeProvider)
    : ATimerReplacedSystem<CardEntity>(contexts->card(), std::make_shared<CardTimerComponentAccess>(),
                                       std::make_shared<CardTimerTimeLeftComponentAccess>(), std::move(timeProvider)) {}

}  // namespace tindrel
