#pragma once

#include <memory>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "platform/di/Inject.h"
#include "platform/ecs/IInitializeSystem.h"
#include "progression/screens/IActiveBonusesController.h"

namespace tindrel {

// Gives the active-bonuses window one row per parameter but the crit amount,
// in the parameters' order, when the game scene starts.
class ActiveBonusesIntializeSystem final : public ecs::IInitializeSystem {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 500,
                                              "ActiveBonusesIntializeSystem"};
    using Deps = di::Inject<Contexts, IActiveBonusesController>;

    ActiveBonusesIntializeSystem(std::shared_ptr<Contexts> contexts,
                                 std::shared_ptr<IActiveBonusesController> activeBonusesController);

    void Initialize() override;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<IActiveBonusesController> _activeBonusesController;
};

}  // namespace tindrel
