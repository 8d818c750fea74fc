#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/services/ISkillService.h"
#include "ecs/systems/ARequestSystem.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Restores a saved running skill: applied anew, then given its saved end and time left.
class RecoverySkillSystem final : public ARequestSystem<CommandEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Client, ExecutionPriority::Normal, 430, "RecoverySkillSystem"};
    using Deps = di::Inject<Contexts, ISkillService>;

    RecoverySkillSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<ISkillService> skillService);

protected:
    void Execute(const std::vector<CommandEntity*>& entities) override;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<ISkillService> _skillService;
};

}  // namespace tindrel
