#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/systems/ARequestSystem.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"

namespace tindrel {

// Puts a coach on the platform. The selection is announced in the next frame,
// once the platform and the selection list have been linked to it.
class CoachSelectionSystem final : public ARequestSystem<CommandEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 320,
                                              "CoachSelectionSystem"};
    using Deps = di::Inject<Contexts, di::SignalBus, rx::Scheduler>;

    CoachSelectionSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<di::SignalBus> signalBus,
                         std::shared_ptr<rx::Scheduler> scheduler);

protected:
    void Execute(const std::vector<CommandEntity*>& entities) override;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<rx::Scheduler> _scheduler;
    // The announcements still due; they end with the system.
    rx::CompositeDisposable _announcements;
};

}  // namespace tindrel
