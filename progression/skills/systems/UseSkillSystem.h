/*
 * Declares the system through which skills are used by command instead of by a direct call.
 * UseStatusSkillsSystem feeds it with such commands, and its own save requests go on to
 * SaveGameSystem.
 */
#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/services/ISkillService.h"
#include "ecs/systems/ARequestSystem.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Applies each asked skill and asks for a save of the profile.
class UseSkillSystem final : public ARequestSystem<CommandEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Client, ExecutionPriority::Normal, 450, "UseSkillSystem"};
    using Deps = di::Inject<Contexts, ISkillService>;

    UseSkillSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<ISkillService> skillService);

protected:
    void Execute(const std::vector<CommandEntity*>& entities) override;

private:
    // Kept because Execute creates new command entities as well as reading them.
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<ISkillService> _skillService;
};

}  // namespace tindrel
