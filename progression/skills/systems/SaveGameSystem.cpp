/*
 * Gathers the save requests of one pass into a single SignalUseSkill.
 */
#include "progression/skills/systems/SaveGameSystem.h"

#include <utility>

#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "foundation/signals/SignalUseSkill.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

SaveGameSystem::SaveGameSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<di::SignalBus> signalBus)
    : ARequestSystem<CommandEntity>(contexts->command(), CommandMatcher::SaveGame()), _signalBus(std::move(signalBus)) {}

void SaveGameSystem::Execute(const std::vector<CommandEntity*>& entities) {
    for (CommandEntity* command : entities) command->isDestroyed(true);
    // Fired outside the loop, after the commands are marked: three requests give one signal, and
    // its listeners find those requests already spent.
    _signalBus->Fire(SignalUseSkill());
}

}  // namespace tindrel
