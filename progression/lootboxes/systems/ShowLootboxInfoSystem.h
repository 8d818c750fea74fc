/*
 * Declares the system that reacts to ShowLootboxInfo commands. It joins the lootbox data in the
 * contexts to three outlets: the info controller, the signal bus and analytics.
 */
#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/systems/ARequestSystem.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"
#include "progression/lootboxes/ILootboxInfoController.h"

namespace tindrel {

// Shows one lootbox kind in the information window.
class ShowLootboxInfoSystem final : public ARequestSystem<CommandEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 105,
                                              "ShowLootboxInfoSystem"};
    using Deps = di::Inject<Contexts, ILootboxInfoController, di::SignalBus, IAnalyticsWrapper>;

    // The parameters come in the same order as the types in Deps, so a change to one list belongs
    // in the other as well.
    ShowLootboxInfoSystem(std::shared_ptr<Contexts> contexts,
                          std::shared_ptr<ILootboxInfoController> lootboxInfoController,
                          std::shared_ptr<di::SignalBus> signalBus,
                          std::shared_ptr<IAnalyticsWrapper> analyticsWrapper);

protected:
    // Marks each command as destroyed before acting on it, so a command whose lootbox is not found
    // is not left behind.
    void Execute(const std::vector<CommandEntity*>& entities) override;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<ILootboxInfoController> _lootboxInfoController;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IAnalyticsWrapper> _analyticsWrapper;
};

}  // namespace tindrel
