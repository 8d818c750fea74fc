#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/systems/ARequestSystem.h"
#include "platform/di/Inject.h"

namespace tindrel {

// A membership status grants two skills, both at the status id as their level:
// the offline-earning one first, then the income one; both apply one pass later.
class UseStatusSkillsSystem final : public ARequestSystem<CommandEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Client, ExecutionPriority::Normal, 500,
                                              "UseStatusSkillsSystem"};
    using Deps = di::Inject<Contexts>;

    explicit UseStatusSkillsSystem(std::shared_ptr<Contexts> contexts);

protected:
    void Execute(const std::vector<CommandEntity*>& entities) override;

private:
    std::shared_ptr<Contexts> _contexts;
};

}  // namespace tindrel
