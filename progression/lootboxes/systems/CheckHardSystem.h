/*
 * Declares the balance check that a BuyLootbox action has to pass.
 */
#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/systems/ARequestSystem.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Vetoes a lootbox purchase the hard balance does not cover, and says how much is missing.
class CheckHardSystem final : public ARequestSystem<ActionEntity> {
public:
    // At 102 it is numbered ahead of OnLootboxBoughtSystem (105), which adds the box once a
    // purchase has gone through.
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 102, "CheckHardSystem"};
    using Deps = di::Inject<Contexts, ICurrenciesService, di::SignalBus>;

    CheckHardSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<ICurrenciesService> currenciesService,
                    std::shared_ptr<di::SignalBus> signalBus);

protected:
    // Leaves a covered action as it is; it neither takes currency nor adds a box.
    void Execute(const std::vector<ActionEntity*>& entities) override;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<ICurrenciesService> _currenciesService;
    // Carries both the missing amount and the request for the window.
    std::shared_ptr<di::SignalBus> _signalBus;
};

}  // namespace tindrel
