/*
 * Reacts to skill entities that lose their Apply flag and passes them to the skill service for
 * removal. GetTrigger collects them, Filter checks their state again, and Execute handles what is
 * left.
 */
#include "progression/skills/systems/RemoveSkillSystem.h"

#include <utility>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/Skill/SkillContext.h"

namespace tindrel {

RemoveSkillSystem::RemoveSkillSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<ISkillService> skillService)
    : ecs::ReactiveSystem<SkillEntity>(contexts->skill()), _skillService(std::move(skillService)) {}

std::unique_ptr<ecs::Collector<SkillEntity>> RemoveSkillSystem::GetTrigger(ecs::Context<SkillEntity>& context) {
    return context.CreateCollector(SkillMatcher::Apply(), ecs::GroupEvent::Removed);
}

bool RemoveSkillSystem::Filter(SkillEntity& entity) {
    // The state may have changed since the entity was collected: one with Apply set again or
    // already marked destroyed is skipped. Remove receives just the entity, so its id, level and
    // strategy must still be on it.
    return !entity.isApply() && entity.hasId() && entity.hasLevel() && entity.hasStrategy() && !entity.isDestroyed();
}

void RemoveSkillSystem::Execute(const std::vector<SkillEntity*>& entities) {
    for (SkillEntity* entity : entities) _skillService->Remove(*entity);
}

}  // namespace tindrel
