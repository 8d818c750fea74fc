/*
 * Clears the views when a card loses Selected: the coach is marked unselected in the list and the
 * platform view is unlinked. Cards are collected on the removal of the flag, and Filter keeps the
 * coaches that are not destroyed. It does not ask whether a coach has been selected again in the
 * meantime.
 */
#include "progression/coaches/CoachUnlinkSystem.h"

#include <utility>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Contexts.h"
#include "progression/cards/CardQueries.h"

namespace tindrel {

CoachUnlinkSystem::CoachUnlinkSystem(std::shared_ptr<Contexts> contexts,
                                     std::shared_ptr<ICoachSelectionController> coachSelectionController,
                                     std::shared_ptr<ICoachPlatformController> coachPlatformController)
    : ecs::ReactiveSystem<CardEntity>(contexts->card()),
      _coachSelectionController(std::move(coachSelectionController)),
      _coachPlatformController(std::move(coachPlatformController)) {}

std::unique_ptr<ecs::Collector<CardEntity>> CoachUnlinkSystem::GetTrigger(ecs::Context<CardEntity>& context) {
    return context.CreateCollector(CardMatcher::Selected(), ecs::GroupEvent::Removed);
}

bool CoachUnlinkSystem::Filter(CardEntity& entity) { return !entity.isDestroyed() && CardQueries::IsCoach(entity); }

void CoachUnlinkSystem::Execute(const std::vector<CardEntity*>& entities) {
    for (CardEntity* card : entities) {
        _coachSelectionController->SetSelected(*card, false);
        // No card is passed, so the call cannot tell an old coach from a new one; it has to come
        // before CoachLinkSystem links the next.
        _coachPlatformController->UnlinkView();
    }
}

}  // namespace tindrel
