/*
 * Gives a newly active coach the timer that ends its active phase. Setting the Active flag, as
 * CoachActivationSystem does, triggers it; the timer's later removal is what
 * CoachDeactivatedSystem reacts to.
 */
#include "progression/coaches/CoachActivatedSystem.h"

#include <utility>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Contexts.h"
#include "progression/cards/CardQueries.h"

namespace tindrel {

CoachActivatedSystem::CoachActivatedSystem(std::shared_ptr<Contexts> contexts,
                                           std::shared_ptr<ICoachTimersDatabase> coachTimersDatabase,
                                           std::shared_ptr<ITimeProvider> timeProvider)
    : ecs::ReactiveSystem<CardEntity>(contexts->card()),
      _coachTimersDatabase(std::move(coachTimersDatabase)),
      _timeProvider(std::move(timeProvider)) {}

std::unique_ptr<ecs::Collector<CardEntity>> CoachActivatedSystem::GetTrigger(ecs::Context<CardEntity>& context) {
    return context.CreateCollector(CardMatcher::Active(), ecs::GroupEvent::Added);
}

bool CoachActivatedSystem::Filter(CardEntity& entity) {
    // Other cards can be active too, such as owned artifacts, and must not get a timer.
    return !entity.isDestroyed() && entity.isActive() && CardQueries::IsCoach(entity);
}

void CoachActivatedSystem::Execute(const std::vector<CardEntity*>& entities) {
    for (CardEntity* card : entities) {
        if (card->hasTimer()) continue;
        const int64_t activeTime = _coachTimersDatabase->GetByLevel(card->id()->Value, card->level()->Value).ActiveTime;
        // The timer holds an end time, not a duration: at 1000 with an active time of 300 it is
        // 1300.
        card->AddTimer(_timeProvider->NetworkTimeS().Value() + activeTime);
    }
}

}  // namespace tindrel
