/*
 * Declares the lootbox version of the timer-replaced system, fixing its entity type and its two
 * components.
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

// Keeps the free lootboxes' seconds left and ends a cooldown at the first second past its end.
class LootboxTimerReplacedSystem final : public ATimerReplacedSystem<LootboxEntity> {
public:
    // FreeLootboxCooldownFinishedSystem (200) acts once Timer and TimerTimeLeft are both gone, so
    // a change to how these are removed here affects the refill.
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 300,
                                              "LootboxTimerReplacedSystem"};
    using TimerAccess = IComponentAccess<LootboxEntity, Ecs::Common::Components::TimerComponent>;
    using TimeLeftAccess = IComponentAccess<LootboxEntity, Ecs::Common::Components::TimerTimeLeftComponent>;
    using Deps = di::Inject<Contexts, TimerAccess, TimeLeftAccess, ITimeProvider>;

    // The accessor types must match the aliases above, which Deps also uses to name what is
    // injected.
    LootboxTimerReplacedSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<TimerAccess> timerAccess,
                               std::shared_ptr<TimeLeftAccess> timeLeftAccess,
                               std::shared_ptr<ITimeProvider> timeProvider);
};

}  // namespace tindrel
