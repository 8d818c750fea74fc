/*
 * Handles ActivateCoach commands by setting the coach's Active flag, then sending a signal and an
 * analytics event. No timer or skill is started here: CoachActivatedSystem and CardSkillSystem
 * react to the flag. A missing or busy coach is logged and left unchanged.
 */
#include "progression/coaches/CoachActivationSystem.h"

#include <string>
#include <utility>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "foundation/signals/SignalCoachActivated.h"
#include "foundation/interfaces/EventKey.h"
#include "platform/di/SignalBus.h"
#include "progression/cards/CardQueries.h"
#include "platform/core/Log.h"

namespace tindrel {

CoachActivationSystem::CoachActivationSystem(std::shared_ptr<Contexts> contexts,
                                             std::shared_ptr<di::SignalBus> signalBus,
                                             std::shared_ptr<IAnalyticsWrapper> analyticsWrapper)
    : ARequestSystem<CommandEntity>(contexts->command(), CommandMatcher::ActivateCoach()),
      _contexts(std::move(contexts)),
      _signalBus(std::move(signalBus)),
      _analyticsWrapper(std::move(analyticsWrapper)) {}

void CoachActivationSystem::Execute(const std::vector<CommandEntity*>& entities) {
    for (CommandEntity* command : entities) {
        // Consumed whatever the outcome, so a refused tap is not retried once the coach becomes
        // free.
        command->isDestroyed(true);
        const int32_t cardId = command->activateCoach()->CardId;
        CardEntity* card = ContextsExtensions::GetEntityWithId(_contexts->card(), cardId);
        if (card == nullptr || !CardQueries::IsFree(*card)) {
            core::Log::Warning("CoachActivationSystem",
                               "Coach " + std::to_string(cardId) + " is not free; it is not switched on");
            continue;
        }
        // Set at once, so a second command for the same coach in this batch already finds it
        // active and is refused above.
        card->isActive(true);
        _signalBus->Fire(SignalCoachActivated(cardId));
        _analyticsWrapper->Event(EventKey::CardActivate, {{"typeId", cardId}});
    }
}

}  // namespace tindrel
