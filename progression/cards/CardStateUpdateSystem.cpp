/*
 * Carries a card's new state to the screens and to the skill system. Every card that passes the
 * filter has its list item updated; only available cards go further, coaches to the selection list
 * and other cards to a use-skill command.
 */
#include "progression/cards/CardStateUpdateSystem.h"

#include <utility>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "progression/cards/CardQueries.h"

namespace tindrel {

CardStateUpdateSystem::CardStateUpdateSystem(std::shared_ptr<Contexts> contexts,
                                             std::shared_ptr<ICardsListController> cardsListController,
                                             std::shared_ptr<ICoachSelectionController> coachSelectionController,
                                             std::shared_ptr<ICardSettingsDatabase> cardSettingsDatabase)
    : ecs::ReactiveSystem<CardEntity>(contexts->card()),
      _contexts(std::move(contexts)),
      _cardsListController(std::move(cardsListController)),
      _coachSelectionController(std::move(coachSelectionController)),
      _cardSettingsDatabase(std::move(cardSettingsDatabase)) {}

std::unique_ptr<ecs::Collector<CardEntity>> CardStateUpdateSystem::GetTrigger(ecs::Context<CardEntity>& context) {
    return context.CreateCollector(CardMatcher::State(), ecs::GroupEvent::Added);
}

bool CardStateUpdateSystem::Filter(CardEntity& entity) {
    // The type is required because CardQueries::IsCoach is false for a card without one, and
    // Execute would then treat that card as having a skill to use.
    return !entity.isDestroyed() && entity.hasState() && entity.hasType();
}

void CardStateUpdateSystem::Execute(const std::vector<CardEntity*>& entities) {
    for (CardEntity* card : entities) {
        _cardsListController->SetCardState(*card);
        // Unavailable and accessible cards stop here, after their list item has been updated.
        if (!CardQueries::IsAvailable(*card)) continue;
        if (CardQueries::IsCoach(*card)) {
            _coachSelectionController->LinkView(*card);
        } else {
            // The settings give the skill by card id and the card gives the level, so an available
            // card that is not a coach must carry both id and level by now.
            const int32_t skillId = _cardSettingsDatabase->Get(card->id()->Value).SkillId;
            _contexts->command().CreateEntity()->AddUseSkill(skillId, card->level()->Value);
        }
    }
}

}  // namespace tindrel
