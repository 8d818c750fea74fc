#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/systems/ARequestSystem.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Switches a free coach on. A coach already active or cooling down is left alone,
// so a late or repeated tap cannot restart or stack its phase.
class CoachActivationSystem final : public ARequestSystem<CommandEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 300,
                                              "CoachActivationSystem"};
    using Deps = di::Inject<Contexts, di::SignalBus, IAnalyticsWrapper>;

    CoachActivationSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<di::SignalBus> signalBus,
                          std::shared_ptr<IAnalyticsWrapper> analyticsWrapper);

protected:
    void Execute(const std::vector<CommandEntity*>& entities) override;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IAnalyticsWrapper> _analyticsWrapper;
};

}  // namespace tindrel
