/*
 * Declares a request system for unselect commands that keeps the contexts so it can look up the
 * selected card when it runs.
 */
#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/systems/ARequestSystem.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Takes the selected coach off the platform.
class CoachUnselectionSystem final : public ARequestSystem<CommandEntity> {
public:
    // One below the 320 of CoachSelectionSystem, which is also registered right after it; keep the
    // two in step when renumbering.
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 319,
                                              "CoachUnselectionSystem"};
    using Deps = di::Inject<Contexts>;

    explicit CoachUnselectionSystem(std::shared_ptr<Contexts> contexts);

protected:
    void Execute(const std::vector<CommandEntity*>& entities) override;

private:
    std::shared_ptr<Contexts> _contexts;
};

}  // namespace tindrel
