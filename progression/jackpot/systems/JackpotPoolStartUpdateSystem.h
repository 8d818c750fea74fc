#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/systems/ARequestSystem.h"
#include "foundation/content/cards/IJackpotDatabase.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Shows a new pool rolled back by StartPoolRollbackPercent, and sizes the steps that bring it\nback up within one poll
// period. A rollback outside 0 to 100 is refused (logged) and\nthe pool is shown as it is.
class JackpotPoolStartUpdateSystem final : public ARequestSystem<CommandEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 550,
                                              "JackpotPoolStartUpdateSystem"};
    using Deps = di::Inject<Contexts, IJackpotDatabase>;

    JackpotPoolStartUpdateSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<IJackpotDatabase> jackpotDatabase);

protected:
    void Execute(const std::vector<CommandEntity*>& entities) override;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<IJackpotDatabase> _jackpotDatabase;
};

}  // namespace tindrel
