/*
 * Ends a coach's active phase before its time is up. Requests arrive as command entities that name
 * a card by id, and a card that qualifies loses its timer and its time left. The Active flag is
 * not cleared here, so the card is for a moment active without a timer.
 */
#include "progression/coaches/CoachDeactivationSystem.h"

#include <utility>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"

namespace tindrel {

CoachDeactivationSystem::CoachDeactivationSystem(std::shared_ptr<Contexts> contexts)
    : ARequestSystem<CommandEntity>(contexts->command(), CommandMatcher::DeactivateCoach()),
      _contexts(std::move(contexts)) {}

void CoachDeactivationSystem::Execute(const std::vector<CommandEntity*>& entities) {
    for (CommandEntity* command : entities) {
        // Marked before the checks, so a request that meets the continue below is used up too.
        command->isDestroyed(true);
        CardEntity* card = ContextsExtensions::GetEntityWithId(_contexts->card(), command->deactivateCoach()->CardId);
        // Only a running active phase ends; a cooldown or a free coach stays as it is.
        if (card == nullptr || !card->isActive() || !card->hasTimer() || !card->hasTimerTimeLeft()) continue;
        card->RemoveTimer();
        card->RemoveTimerTimeLeft();
    }
}

}  // namespace tindrel
