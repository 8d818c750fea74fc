/*
 * Ties the shared timer-replaced logic to the skill context. The constructor hands everything to
 * the base and the class adds no behaviour, so a change to how time left is kept belongs in
 * ATimerReplacedSystem and may affect its other users.
 */
#include "progression/skills/systems/SkillTimerReplacedSystem.h"

#include <utility>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/Skill/SkillContext.h"

namespace tindrel {

SkillTimerReplacedSystem::SkillTimerReplacedSystem(std::shared_ptr<Contexts> contexts,
                                                   std::shared_ptr<TimerAccess> timerAccess,
                                                   std::shared_ptr<TimeLeftAccess> timeLeftAccess,
                                                   std::shared_ptr<ITimeProvider> timeProvider)
    : ATimerReplacedSystem<SkillEntity>(contexts->skill(), std::move(timerAccess), std::move(timeLeftAccess),
                                        std::move(timeProvider)) {}

}  // namespace tindrel
