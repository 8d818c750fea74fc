#pragma once

#include <memory>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/timers/AIntervalExecuteSystem.h"
#include "foundation/content/cards/IJackpotDatabase.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Every PoolUpdateFrequency seconds the shown pool climbs one step toward the
// actual pool. A frequency that is not above 0 is refused and the counter stands;
// a long frame runs at most MaxStepsPerFrame steps.
class UpdateJackpotPoolSystem final : public AIntervalExecuteSystem {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 550,
                                              "UpdateJackpotPoolSystem"};
    using Deps = di::Inject<Contexts, IJackpotDatabase, ITimeProvider>;

    static constexpr int MaxStepsPerFrame = 5;

    UpdateJackpotPoolSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<IJackpotDatabase> jackpotDatabase,
                            std::shared_ptr<ITimeProvider> timeProvider);

protected:
    void UpdateInterval() override;

private:
    std::shared_ptr<Contexts> _contexts;
};

}  // namespace tindrel
