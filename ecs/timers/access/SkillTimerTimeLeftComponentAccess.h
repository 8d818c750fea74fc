/*
 * Binds the shared ComponentAccess template to TimerTimeLeftComponent on skill entities, with
 * index and matcher both from the Skill context.
 */
#pragma once

#include "ecs/generated/Skill/SkillContext.h"
#include "ecs/timers/ComponentAccess.h"

namespace tindrel {

class SkillTimerTimeLeftComponentAccess final
    : public ComponentAccess<SkillEntity, Ecs::Common::Components::TimerTimeLeftComponent, SkillComponentsLookup::TimerTimeLeft,
                             &SkillMatcher::TimerTimeLeft> {};

}  // namespace tindrel
