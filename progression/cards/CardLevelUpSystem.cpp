/*
 * Passes cards whose level was set to the cards list. The trigger collects them, the filter checks
 * them again when the pass runs, and the controller is called once for each card left.
 */
#include "progression/cards/CardLevelUpSystem.h"

#include <utility>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Contexts.h"

namespace tindrel {

CardLevelUpSystem::CardLevelUpSystem(std::shared_ptr<Contexts> contexts,
                                     std::shared_ptr<ICardsListController> cardsListController)
    : ecs::ReactiveSystem<CardEntity>(contexts->card()), _cardsListController(std::move(cardsListController)) {}

std::unique_ptr<ecs::Collector<CardEntity>> CardLevelUpSystem::GetTrigger(ecs::Context<CardEntity>& context) {
    return context.CreateCollector(CardMatcher::Level(), ecs::GroupEvent::Added);
}

// Being collected does not prove the level is still there, so its presence is tested again before
// the controller is given the card.
bool CardLevelUpSystem::Filter(CardEntity& entity) { return !entity.isDestroyed() && entity.hasLevel(); }

void CardLevelUpSystem::Execute(const std::vector<CardEntity*>& entities) {
    for (CardEntity* card : entities) _cardsListController->UpdateCardLevel(*card);
}

}  // namespace tindrel
