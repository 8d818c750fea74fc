/*
 * Turns a request to select a coach into the Selected flag on the matching card, followed by a
 * delayed signal. Setting the flag is what wakes CoachLinkSystem, so the views are updated there
 * and not here. An unknown id is logged and skipped, and no signal follows.
 */
#include "progression/coaches/CoachSelectionSystem.h"

#include <string>
#include <utility>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "foundation/signals/SignalCoachSelected.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

CoachSelectionSystem::CoachSelectionSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<di::SignalBus> signalBus,
                                           std::shared_ptr<rx::Scheduler> scheduler)
    : ARequestSystem<CommandEntity>(contexts->command(), CommandMatcher::SelectCoach()),
      _contexts(std::move(contexts)),
      _signalBus(std::move(signalBus)),
      _scheduler(std::move(scheduler)) {}

void CoachSelectionSystem::Execute(const std::vector<CommandEntity*>& entities) {
    for (CommandEntity* command : entities) {
        command->isDestroyed(true);
        const int32_t cardId = command->selectCoach()->CoachId;
        CardEntity* card = ContextsExtensions::GetEntityWithId(_contexts->card(), cardId);
        if (card == nullptr) {
            core::Log::Warning("CoachSelectionSystem", "No coach with id " + std::to_string(cardId) + " to select");
            continue;
        }
        card->isSelected(true);
        // The callback uses this, so its handle is kept in _announcements and can be ended with
        // the system. The id is captured by value because the command is already marked destroyed
        // when the callback runs.
        _announcements.Add(_scheduler->TimerFrame(1, [this, cardId]() { _signalBus->Fire(SignalCoachSelected(cardId)); }));
    }
}

}  // namespace tindrel
