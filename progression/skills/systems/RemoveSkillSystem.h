/*
 * Declares the second half of taking a skill off. Other code, such as SkillTimerDisableSystem,
 * only clears Apply; this system notices the change and calls the skill service, so the code that
 * clears the flag needs no access to that service.
 */
#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/services/ISkillService.h"
#include "platform/di/Inject.h"
#include "platform/ecs/ReactiveSystem.h"

namespace tindrel {

// Clearing Apply is how a skill is taken off; this carries out the removal.
class RemoveSkillSystem final : public ecs::ReactiveSystem<SkillEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Client, ExecutionPriority::Normal, 550, "RemoveSkillSystem"};
    using Deps = di::Inject<Contexts, ISkillService>;

    RemoveSkillSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<ISkillService> skillService);

protected:
    std::unique_ptr<ecs::Collector<SkillEntity>> GetTrigger(ecs::Context<SkillEntity>& context) override;
    // Decides on the entity's state at the time of the pass, not at the time Apply was cleared.
    bool Filter(SkillEntity& entity) override;
    void Execute(const std::vector<SkillEntity*>& entities) override;

private:
    std::shared_ptr<ISkillService> _skillService;
};

}  // namespace tindrel
