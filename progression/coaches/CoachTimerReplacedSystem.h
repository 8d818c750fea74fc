#pragma once

#include <memory>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/timers/ATimerReplacedSystem.h"
#include "foundation/interfaces/ITimeProvider.h"
#include "platform/di/Inject.h"

namespace tindrel {

// The seconds left of each coach phase, and the phase's end once its second has passed.
class CoachTimerReplacedSystem final : public ATimerReplacedSystem<CardEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 300,
                                              "CoachTimerReplacedSystem"};
    using Deps = di::Inject<Contexts, ITimeProvider>;

    CoachTimerReplacedSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<ITimeProvider> timeProvider);
};

}  // namespace tindrel
