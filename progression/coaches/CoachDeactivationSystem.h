#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/systems/ARequestSystem.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Ends a running active phase early; the next pass starts the coach's cooldown.
class CoachDeactivationSystem final : public ARequestSystem<CommandEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 300,
                                              "CoachDeactivationSystem"};
    using Deps = di::Inject<Contexts>;

    explicit CoachDeactivationSystem(std::shared_ptr<Contexts> contexts);

protected:
    void Execute(const std::vector<CommandEntity*>& entities) override;

private:
    std::shared_ptr<Contexts> _contexts;
};

}  // namespace tindrel
