/*
 * Declares the card version of the generic timer system, adding just an install entry, the
 * dependencies and a constructor, while the work itself is inherited.
 */
#pragma once

#include <memory>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/timers/ATimerSystem.h"
#include "foundation/interfaces/ITimeProvider.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Drives the coach phase timers with the server clock.
class CoachTimerSystem final : public ATimerSystem<CardEntity> {
public:
    // CoachTimerReplacedSystem and CoachDeactivationSystem also use 300, so the number alone does
    // not rank the three.
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 300,
                                              "CoachTimerSystem"};
    using Deps = di::Inject<Contexts, ITimeProvider>;

    CoachTimerSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<ITimeProvider> timeProvider);
};

}  // namespace tindrel
