/*
 * Declares the skill version of a generic timer system. The two access types tell the base how to
 * reach the Timer and TimerTimeLeft components on a SkillEntity, and the time provider gives it
 * the clock. Once both components are gone from a skill still in force, SkillTimerDisableSystem
 * takes it off.
 */
#pragma once

#include <memory>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/Common/Components/TimerComponent.h"
#include "ecs/generated/Common/Components/TimerTimeLeftComponent.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/timers/ATimerReplacedSystem.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Keeps the skills' whole seconds left and ends a timer at the first second past its end.
class SkillTimerReplacedSystem final : public ATimerReplacedSystem<SkillEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Low, 100,
                                              "SkillTimerReplacedSystem"};
    using TimerAccess = IComponentAccess<SkillEntity, Ecs::Common::Components::TimerComponent>;
    using TimeLeftAccess = IComponentAccess<SkillEntity, Ecs::Common::Components::TimerTimeLeftComponent>;
    using Deps = di::Inject<Contexts, TimerAccess, TimeLeftAccess, ITimeProvider>;

    // The context comes first here and in the base; SkillTimerSystem takes its timer access first.
    SkillTimerReplacedSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<TimerAccess> timerAccess,
                             std::shared_ptr<TimeLeftAccess> timeLeftAccess, std::shared_ptr<ITimeProvider> timeProvider);
};

}  // namespace tindrel
