/*
 * Declares the step that sends an accepted open action to the backend.
 */
#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/systems/ARequestSystem.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Asks the backend to open a box; the opening is applied when its reply arrives.
class OpenLootboxSystem final : public ARequestSystem<ActionEntity> {
public:
    // Numbered right after CheckLootboxAmountSystem (107), whose veto has to come before the
    // request is sent.
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 108, "OpenLootboxSystem"};
    using Deps = di::Inject<Contexts, di::SignalBus, IValtorApiManager>;

    OpenLootboxSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<di::SignalBus> signalBus,
                      std::shared_ptr<IValtorApiManager> valtorApiManager);

protected:
    // Does no amount check of its own and relies on that earlier veto.
    void Execute(const std::vector<ActionEntity*>& entities) override;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<di::SignalBus> _signalBus;
    // Gets the lootbox id alone; the rewards come back with the later command.
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
};

}  // namespace tindrel
