/*
 * Moves a coach from its active phase into cooldown when its timer is removed. The same Timer
 * component serves both phases, so the flags tell which one has ended; CoachCooldownFinishedSystem
 * handles the removal that ends the cooldown.
 */
#include "progression/coaches/CoachDeactivatedSystem.h"

#include <utility>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Contexts.h"
#include "progression/cards/CardQueries.h"

namespace tindrel {

CoachDeactivatedSystem::CoachDeactivatedSystem(std::shared_ptr<Contexts> contexts,
                                               std::shared_ptr<ICoachTimersDatabase> coachTimersDatabase,
                                               std::shared_ptr<ITimeProvider> timeProvider)
    : ecs::ReactiveSystem<CardEntity>(contexts->card()),
      _coachTimersDatabase(std::move(coachTimersDatabase)),
      _timeProvider(std::move(timeProvider)) {}

std::unique_ptr<ecs::Collector<CardEntity>> CoachDeactivatedSystem::GetTrigger(ecs::Context<CardEntity>& context) {
    return context.CreateCollector(CardMatcher::Timer(), ecs::GroupEvent::Removed);
}

bool CoachDeactivatedSystem::Filter(CardEntity& entity) {
    // At the end of a cooldown Active is already false, which keeps that removal from starting
    // another cooldown.
    return !entity.isDestroyed() && !entity.hasTimer() && !entity.hasTimerTimeLeft() && entity.isActive() &&
           CardQueries::IsCoach(entity);
}

void CoachDeactivatedSystem::Execute(const std::vector<CardEntity*>& entities) {
    for (CardEntity* card : entities) {
        // Looked up first: without a cooldown time the coach stays as it was.
        const int64_t cooldown = _coachTimersDatabase->GetByLevel(card->id()->Value, card->level()->Value).Cooldown;
        // Clearing the flag also makes CardSkillSystem switch the skill off.
        card->isActive(false);
        card->isCooldown(true);
        // The new end time counts from now: at 2000 with a cooldown of 600 it is 2600.
        if (!card->hasTimer()) card->AddTimer(_timeProvider->NetworkTimeS().Value() + cooldown);
    }
}

}  // namespace tindrel
