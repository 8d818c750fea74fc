/*
 * Reacts to the apply mark being added to a skill entity and hands that entity to the speed-boost
 * controller. GetTrigger picks up every newly applied skill, Filter keeps the one whose id was
 * stored at construction, and Execute passes it on.
 */
#include "ui/framework/systems/SpeedBoostDisplayListenSystem.h"

#include "ecs/generated/Contexts.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "foundation/content/skills/IGameplayBonuses.h"
#include "progression/screens/ISpeedBoostController.h"

namespace tindrel {

SpeedBoostDisplayListenSystem::SpeedBoostDisplayListenSystem(std::shared_ptr<Contexts> contexts,
                                                             std::shared_ptr<IGameplayBonuses> gameplayBonuses,
                                                             std::shared_ptr<ISpeedBoostController> speedBoostController)
    : ecs::ReactiveSystem<SkillEntity>(contexts->skill()),
      _speedBoostController(std::move(speedBoostController)),
      _speedBonusSkillId(gameplayBonuses->SpeedBonus().SpeedBonusSkillId) {}

std::unique_ptr<ecs::Collector<SkillEntity>> SpeedBoostDisplayListenSystem::GetTrigger(
    ecs::Context<SkillEntity>& context) {
    return context.CreateCollector(SkillMatcher::Apply(), ecs::GroupEvent::Added);
}

// Tests the entity's present state, not the state at collection. The order matters: hasId guards
// the read of id. With a stored id of 7, an applied skill with id 12 is dropped.
bool SpeedBoostDisplayListenSystem::Filter(SkillEntity& entity) {
    return !entity.isDestroyed() && entity.isApply() && entity.hasId() && entity.id()->Value == _speedBonusSkillId;
}

// One skill entity per id: the first collected is the one.
void SpeedBoostDisplayListenSystem::Execute(const std::vector<SkillEntity*>& entities) {
    _speedBoostController->ListenSpeedBoostSkill(*entities.front());
}

}  // namespace tindrel
