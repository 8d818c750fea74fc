#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "platform/di/Inject.h"
#include "platform/ecs/IInitializeSystem.h"
#include "progression/jackpot/IJackpotInappPanelController.h"

namespace tindrel {

// At the start of the game scene the four jackpot values are 0, and the shop panel follows the shown pool.
class JackpotInitializeSystem final : public ecs::IInitializeSystem {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 50,
                                              "JackpotInitializeSystem"};
    using Deps = di::Inject<Contexts, IJackpotInappPanelController>;

    JackpotInitializeSystem(std::shared_ptr<Contexts> contexts,
                            std::shared_ptr<IJackpotInappPanelController> jackpotInappPanelController);

    void Initialize() override;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<IJackpotInappPanelController> _jackpotInappPanelController;
};

}  // namespace tindrel
