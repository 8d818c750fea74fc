#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/systems/ARequestSystem.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Lights the HUD badge when a box can be opened: one owned, or a free kind out of its cooldown.\nHowever many checks
// were asked, one signal at most per pass.
class CheckLootboxesAmountSystem final : public ARequestSystem<CommandEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 300,
                                              "CheckLootboxesAmountSystem"};
    using Deps = di::Inject<Contexts, di::SignalBus>;

    CheckLootboxesAmountSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<di::SignalBus> signalBus);

protected:
    void Execute(const std::vector<CommandEntity*>& entities) override;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<di::SignalBus> _signalBus;
};

}  // namespace tindrel
