/*
 * Handles a confirmed lootbox opening by opening the animation window and passing the command's
 * rewards to the animation controller.
 */
#include "progression/lootboxes/systems/StartLootboxOpenAnimationSystem.h"

#include <string>
#include <utility>

#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/SignalBus.h"
#include "progression/windows/ProgressionWindowTypes.h"

namespace tindrel {

StartLootboxOpenAnimationSystem::StartLootboxOpenAnimationSystem(
    std::shared_ptr<Contexts> contexts, std::shared_ptr<di::SignalBus> signalBus,
    std::shared_ptr<IAnimationLootboxOpenController> animationController)
    : ARequestSystem<CommandEntity>(contexts->command(), CommandMatcher::OpenLootbox()),
      _contexts(std::move(contexts)),
      _signalBus(std::move(signalBus)),
      _animationController(std::move(animationController)) {}

void StartLootboxOpenAnimationSystem::Execute(const std::vector<CommandEntity*>& entities) {
    for (CommandEntity* command : entities) {
        // The window signal goes first, so its handlers have run by the time the controller starts
        // the animations.
        _signalBus->Fire(SignalWindowOpen(std::string(ProgressionWindowTypes::AnimationLootboxOpenWindow)));
        _animationController->StartLootboxAnimations(command->openLootbox()->Rewards);
        // Marked only after the rewards were handed over, because they are read from the command's
        // own component.
        command->isDestroyed(true);
    }
}

}  // namespace tindrel
