#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/services/ISkillService.h"
#include "ecs/systems/ARequestSystem.h"
#include "foundation/serialization/player/UnplacedSkills.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Restores a saved running skill: applied anew, then given its saved end and time
// left. A state the skills table cannot place is kept as saved, for the next save.
class RecoverySkillSystem final : public ARequestSystem<CommandEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Client, ExecutionPriority::Normal, 430, "RecoverySkillSystem"};
    using Deps = di::Inject<Contexts, ISkillService, UnplacedSkills>;

    RecoverySkillSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<ISkillService> skillService,
                        std::shared_ptr<UnplacedSkills> unplacedSkills);

protected:
    void Execute(const std::vector<CommandEntity*>& entities) override;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<ISkillService> _skillService;
    std::shared_ptr<UnplacedSkills> _unplacedSkills;
};

}  // namespace tindrel
