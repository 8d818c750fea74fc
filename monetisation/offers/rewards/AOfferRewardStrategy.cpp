/*
 * Turns a reward into an entity in the command context and leaves the effect itself to the skill
 * systems.
 */
#include "monetisation/offers/rewards/AOfferRewardStrategy.h"

#include <utility>

#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Command/CommandEntity.h"
#include "ecs/generated/Contexts.h"

namespace tindrel {

AOfferRewardStrategy::AOfferRewardStrategy(std::shared_ptr<Contexts> contexts) : _contexts(std::move(contexts)) {}

void AOfferRewardStrategy::ApplyReward(const SkillVo& skill) {
    // Each call creates a new entity, so applying one skill twice issues two commands.
    _contexts->command().CreateEntity()->AddUseSkill(skill.Id(), skill.Level());
}

}  // namespace tindrel
