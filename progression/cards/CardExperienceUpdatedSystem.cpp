/*
 * Passes experience changes on available cards to the cards list. The trigger collects the changed
 * cards, the filter drops destroyed ones and those in another state, and the controller gets the
 * rest one by one.
 */
#include "progression/cards/CardExperienceUpdatedSystem.h"

#include <utility>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Contexts.h"
#include "progression/cards/CardQueries.h"

namespace tindrel {

CardExperienceUpdatedSystem::CardExperienceUpdatedSystem(std::shared_ptr<Contexts> contexts,
                                                         std::shared_ptr<ICardsListController> cardsListController)
    : ecs::ReactiveSystem<CardEntity>(contexts->card()), _cardsListController(std::move(cardsListController)) {}

std::unique_ptr<ecs::Collector<CardEntity>> CardExperienceUpdatedSystem::GetTrigger(
    ecs::Context<CardEntity>& context) {
    // Removal counts as well, so a card handed to the controller may no longer have an experience
    // component.
    return context.CreateCollector(CardMatcher::Experience(), ecs::GroupEvent::AddedOrRemoved);
}

bool CardExperienceUpdatedSystem::Filter(CardEntity& entity) {
    return !entity.isDestroyed() && CardQueries::IsAvailable(entity);
}

void CardExperienceUpdatedSystem::Execute(const std::vector<CardEntity*>& entities) {
    for (CardEntity* card : entities) _cardsListController->UpdateCardExperience(*card);
}

}  // namespace tindrel
