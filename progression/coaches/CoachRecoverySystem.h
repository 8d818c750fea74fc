#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/systems/ARequestSystem.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Restores a saved coach phase at loading: its Active or Cooldown flag, its
// selection (only the first saved selection counts) and its phase end.
class CoachRecoverySystem final : public ARequestSystem<CommandEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Client, ExecutionPriority::Normal, 430,
                                              "CoachRecoverySystem"};
    using Deps = di::Inject<Contexts>;

    explicit CoachRecoverySystem(std::shared_ptr<Contexts> contexts);

protected:
    void Execute(const std::vector<CommandEntity*>& entities) override;

private:
    std::shared_ptr<Contexts> _contexts;
};

}  // namespace tindrel
