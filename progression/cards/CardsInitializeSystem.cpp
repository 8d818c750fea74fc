#include "progression/cards/CardsInitializeSystem.h"

#include <utility>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Contexts.h"
#include "progression/cards/CardQueries.h"

namespace tindrel {

CardsInitializeSystem::CardsInitializeSystem(std::shared_ptr<Contexts> contexts,
                                             std::shared_ptr<ICardsListController> cardsListController,
                                             std::shared_ptr<ICoachSelectionController> coachSelectionController,
                                             std::shared_ptr<ICoachPlatformController> coachPlatformController)
    : _contexts(std::move(contexts)),
      _cardsListController(std::move(cardsListController)),
      _coachSelectionController(std::move(coachSelectionController)),
      _coachPlatformController(std::move(coachPlatformController)) {}

void CardsInitializeSystem::Initialize() {
    CardContext& context = _contexts->card();
    for (CardEntity* card : context.GetEntities()) {
        _cardsListController->LinkView(*card, context);
        if (CardQueries::IsCoach(*card) && CardQueries::IsAvailable(*card)) _coachSelectionController->LinkView(*card);
    }

    if (CardEntity* selected = context.selectedEntity()) {
        _coachPlatformController->LinkView(*selected, context);
        _coachSelectionController->SetSelected(*selected, true);
    }

    // Touching one card's experience runs the experience reactions once, so the
    // list's bars and the readiness mark start right. A player without any card
    // experience has nothing for them to show.
    const auto& experienced = context.GetGroup(CardMatcher::Experience()).GetEntities();
    if (!experienced.empty()) {
        CardEntity& first = *experienced.front();
        first.ReplaceExperience(first.experience()->Value);
    }
}

}  // namespace tindrel
