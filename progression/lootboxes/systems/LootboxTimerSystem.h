/*
 * Declares the lootbox version of the generic timer system, which needs only the Timer component.
 */
#pragma once

#include <memory>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/Common/Components/TimerComponent.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/timers/ATimerSystem.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Drives the free lootboxes' cooldown timers once per server second.
class LootboxTimerSystem final : public ATimerSystem<LootboxEntity> {
public:
    // Shares 300 with LootboxTimerReplacedSystem, so the number alone does not say which of the
    // two goes first.
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 300, "LootboxTimerSystem"};
    using TimerAccess = IComponentAccess<LootboxEntity, Ecs::Common::Components::TimerComponent>;
    using Deps = di::Inject<TimerAccess, Contexts, ITimeProvider>;

    // Deps lists its types in the same order as these parameters.
    LootboxTimerSystem(std::shared_ptr<TimerAccess> timerAccess, std::shared_ptr<Contexts> contexts,
                       std::shared_ptr<ITimeProvider> timeProvider);
};

}  // namespace tindrel
