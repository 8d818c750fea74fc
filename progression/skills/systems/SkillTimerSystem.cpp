/*
 * Connects the shared timer logic to the skill context; the constructor only forwards, with the
 * timer access ahead of the context as ATimerSystem expects.
 */
#include "progression/skills/systems/SkillTimerSystem.h"

#include <utility>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/Skill/SkillContext.h"

namespace tindrel {

SkillTimerSystem::SkillTimerSystem(
    std::shared_ptr<IComponentAccess<SkillEntity, Ecs::Common::Components::TimerComponent>> timerAccess,
    std::shared_ptr<Contexts> contexts, std::shared_ptr<ITimeProvider> timeProvider)
    : ATimerSystem<SkillEntity>(std::move(timerAccess), contexts->skill(), std::move(timeProvider)) {}

}  // namespace tindrel
