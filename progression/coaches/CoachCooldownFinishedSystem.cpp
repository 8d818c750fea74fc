#include "progression/coaches/CoachCooldownFinishedSystem.h"

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Contexts.h"

namespace tindrel {

CoachCooldownFinishedSystem::CoachCooldownFinishedSystem(std::shared_ptr<Contexts> contexts)
    : ecs::ReactiveSystem<CardEntity>(contexts->card()) {}

std::unique_ptr<ecs::Collector<CardEntity>> CoachCooldownFinishedSystem::GetTrigger(
    ecs::Context<CardEntity>& context) {
    return context.CreateCollector(CardMatcher::Timer(), ecs::GroupEvent::Removed);
}

// A coach whose active phase ended in this pass already holds its cooldown timer, so it is skipped.
bool CoachCooldownFinishedSystem::Filter(CardEntity& entity) {
    return !entity.isDestroyed() && !entity.hasTimer() && !entity.hasTimerTimeLeft() && entity.isCooldown();
}

void CoachCooldownFinishedSystem::Execute(const std::vector<CardEntity*>& entities) {
    for (CardEntity* card : entities) card->isCooldown(false);
}

}  // namespace tindrel
