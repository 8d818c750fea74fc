/*
 * Binds the shared ComponentAccess template to TimerComponent on skill entities, taking index and
 * matcher from the Skill context.
 */
#pragma once

#include "ecs/generated/Skill/SkillContext.h"
#include "ecs/timers/ComponentAccess.h"

namespace tindrel {

class SkillTimerComponentAccess final
    : public ComponentAccess<SkillEntity, Ecs::Common::Components::TimerComponent, SkillComponentsLookup::Timer,
                             &SkillMatcher::Timer> {};

}  // namespace tindrel
