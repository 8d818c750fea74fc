/*
 * Watches for skill entities that lose their Timer and clears their Apply flag, which in turn
 * triggers RemoveSkillSystem.
 */
#include "progression/skills/systems/SkillTimerDisableSystem.h"

#include "ecs/generated/Contexts.h"
#include "ecs/generated/Skill/SkillContext.h"

namespace tindrel {

SkillTimerDisableSystem::SkillTimerDisableSystem(std::shared_ptr<Contexts> contexts)
    : ecs::ReactiveSystem<SkillEntity>(contexts->skill()) {}

std::unique_ptr<ecs::Collector<SkillEntity>> SkillTimerDisableSystem::GetTrigger(ecs::Context<SkillEntity>& context) {
    return context.CreateCollector(SkillMatcher::Timer(), ecs::GroupEvent::Removed);
}

bool SkillTimerDisableSystem::Filter(SkillEntity& entity) {
    // An entity given a new timer before this pass stays in force, and so does one that still has
    // a time left. One with Apply already clear needs no second clearing.
    return !entity.isDestroyed() && !entity.hasTimer() && !entity.hasTimerTimeLeft() && entity.isApply();
}

void SkillTimerDisableSystem::Execute(const std::vector<SkillEntity*>& entities) {
    for (SkillEntity* entity : entities) entity->isApply(false);
}

}  // namespace tindrel
