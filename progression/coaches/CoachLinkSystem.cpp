/*
 * Brings a newly selected coach into the views, first the platform and then the selection list.
 * The collected cards only wake the system: Execute ignores them and asks the card context which
 * card is selected now. CoachUnlinkSystem is the counterpart and answers the removal of the same
 * flag.
 */
#include "progression/coaches/CoachLinkSystem.h"

#include <utility>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Contexts.h"
#include "progression/cards/CardQueries.h"

namespace tindrel {

CoachLinkSystem::CoachLinkSystem(std::shared_ptr<Contexts> contexts,
                                 std::shared_ptr<ICoachSelectionController> coachSelectionController,
                                 std::shared_ptr<ICoachPlatformController> coachPlatformController)
    : ecs::ReactiveSystem<CardEntity>(contexts->card()),
      _contexts(std::move(contexts)),
      _coachSelectionController(std::move(coachSelectionController)),
      _coachPlatformController(std::move(coachPlatformController)) {}

std::unique_ptr<ecs::Collector<CardEntity>> CoachLinkSystem::GetTrigger(ecs::Context<CardEntity>& context) {
    return context.CreateCollector(CardMatcher::Selected(), ecs::GroupEvent::Added);
}

bool CoachLinkSystem::Filter(CardEntity& entity) { return !entity.isDestroyed() && CardQueries::IsCoach(entity); }

// At most one card holds Selected, so the pass links that one once.
void CoachLinkSystem::Execute(const std::vector<CardEntity*>& /*entities*/) {
    CardContext& context = _contexts->card();
    CardEntity* selected = context.selectedEntity();
    // The flag may have been taken off again between the collection and this pass, which leaves
    // nothing to link.
    if (selected == nullptr) return;
    _coachPlatformController->LinkView(*selected, context);
    _coachSelectionController->SetSelected(*selected, true);
}

}  // namespace tindrel
