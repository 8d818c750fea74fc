/*
 * Reacts to Level being added on cards and hands the coaches among them to the selection
 * controller to update their skill data. The collector gathers the cards, Filter drops those
 * destroyed or without an id or level, and Execute picks out the coaches. Other cards pass through
 * without effect.
 */
#include "progression/coaches/CoachLevelUpSystem.h"

#include <utility>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Contexts.h"
#include "progression/cards/CardQueries.h"

namespace tindrel {

CoachLevelUpSystem::CoachLevelUpSystem(std::shared_ptr<Contexts> contexts,
                                       std::shared_ptr<ICoachSelectionController> coachSelectionController)
    : ecs::ReactiveSystem<CardEntity>(contexts->card()), _coachSelectionController(std::move(coachSelectionController)) {}

std::unique_ptr<ecs::Collector<CardEntity>> CoachLevelUpSystem::GetTrigger(ecs::Context<CardEntity>& context) {
    return context.CreateCollector(CardMatcher::Level(), ecs::GroupEvent::Added);
}

bool CoachLevelUpSystem::Filter(CardEntity& entity) {
    // Checked at this point because a card may have changed since it was collected.
    return !entity.isDestroyed() && entity.hasId() && entity.hasLevel();
}

void CoachLevelUpSystem::Execute(const std::vector<CardEntity*>& entities) {
    for (CardEntity* card : entities) {
        if (CardQueries::IsCoach(*card)) _coachSelectionController->UpdateSkillData(*card);
    }
}

}  // namespace tindrel
