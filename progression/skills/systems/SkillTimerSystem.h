/*
 * Declares the skill version of the generic ticking system. It needs access to the Timer component
 * only; the time left is the concern of SkillTimerReplacedSystem, which takes an access for each
 * of the two components.
 */
#pragma once

#include <memory>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/Common/Components/TimerComponent.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/timers/ATimerSystem.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Drives the skills' timers once per server second.
class SkillTimerSystem final : public ATimerSystem<SkillEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 100, "SkillTimerSystem"};
    using Deps =
        di::Inject<IComponentAccess<SkillEntity, Ecs::Common::Components::TimerComponent>, Contexts, ITimeProvider>;

    SkillTimerSystem(std::shared_ptr<IComponentAccess<SkillEntity, Ecs::Common::Components::TimerComponent>> timerAccess,
                     std::shared_ptr<Contexts> contexts, std::shared_ptr<ITimeProvider> timeProvider);
};

}  // namespace tindrel
