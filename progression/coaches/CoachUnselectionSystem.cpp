/*
 * Clears Selected on the selected card, if there is one, and uses up the requests;
 * CoachUnlinkSystem then reacts to the removed flag.
 */
#include "progression/coaches/CoachUnselectionSystem.h"

#include <utility>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"

namespace tindrel {

CoachUnselectionSystem::CoachUnselectionSystem(std::shared_ptr<Contexts> contexts)
    : ARequestSystem<CommandEntity>(contexts->command(), CommandMatcher::UnselectCoach()),
      _contexts(std::move(contexts)) {}

void CoachUnselectionSystem::Execute(const std::vector<CommandEntity*>& entities) {
    // The requests are not read, so several in one pass clear a single selection.
    if (CardEntity* selected = _contexts->card().selectedEntity()) selected->isSelected(false);
    for (CommandEntity* command : entities) command->isDestroyed(true);
}

}  // namespace tindrel
