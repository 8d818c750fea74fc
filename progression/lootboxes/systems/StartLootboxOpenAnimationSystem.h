/*
 * Declares the system that ends the life of an OpenLootbox command: it starts the visible opening
 * and then marks the command as destroyed.
 */
#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/systems/ARequestSystem.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"
#include "progression/lootboxes/IAnimationLootboxOpenController.h"

namespace tindrel {

// Shows the opening sequence of a confirmed opening; the last handler of the command.
class StartLootboxOpenAnimationSystem final : public ARequestSystem<CommandEntity> {
public:
    // The value 950 places this system behind handlers of the same command with lower numbers.
    // Since Execute destroys the command, a handler that still needs the rewards must run before
    // it.
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 950,
                                              "StartLootboxOpenAnimationSystem"};
    using Deps = di::Inject<Contexts, di::SignalBus, IAnimationLootboxOpenController>;

    StartLootboxOpenAnimationSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<di::SignalBus> signalBus,
                                    std::shared_ptr<IAnimationLootboxOpenController> animationController);

protected:
    // Expects the command to carry its rewards already; nothing is computed or granted here.
    void Execute(const std::vector<CommandEntity*>& entities) override;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IAnimationLootboxOpenController> _animationController;
};

}  // namespace tindrel
