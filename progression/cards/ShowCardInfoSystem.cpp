/*
 * Turns ShowCardInfo commands into an open card window. Execute resolves the id to a card, links
 * the card to the window's controller, asks for the window by signal and reports the opening to
 * analytics. An unknown id is logged and ends there, with no window and no event.
 */
#include "progression/cards/ShowCardInfoSystem.h"

#include <string>
#include <utility>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/interfaces/EventKey.h"
#include "platform/di/SignalBus.h"
#include "progression/windows/ProgressionWindowTypes.h"
#include "platform/core/Log.h"

namespace tindrel {

ShowCardInfoSystem::ShowCardInfoSystem(std::shared_ptr<Contexts> contexts,
                                       std::shared_ptr<ICardInfoController> cardInfoController,
                                       std::shared_ptr<di::SignalBus> signalBus,
                                       std::shared_ptr<IAnalyticsWrapper> analyticsWrapper)
    : ARequestSystem<CommandEntity>(contexts->command(), CommandMatcher::ShowCardInfo()),
      _contexts(std::move(contexts)),
      _cardInfoController(std::move(cardInfoController)),
      _signalBus(std::move(signalBus)),
      _analyticsWrapper(std::move(analyticsWrapper)) {}

void ShowCardInfoSystem::Execute(const std::vector<CommandEntity*>& entities) {
    for (CommandEntity* command : entities) {
        // Flagged before the look-up, so a command with an unknown id is consumed too instead of
        // staying for another run.
        command->isDestroyed(true);
        const int32_t cardId = command->showCardInfo()->CardId;
        CardEntity* card = ContextsExtensions::GetEntityWithId(_contexts->card(), cardId);
        if (card == nullptr) {
            core::Log::Warning("ShowCardInfoSystem", "No card with id " + std::to_string(cardId) + " to show");
            continue;
        }
        // Linked before the signal, so the window already has its card when it opens.
        _cardInfoController->LinkView(*card);
        _signalBus->Fire(SignalWindowOpen(std::string(ProgressionWindowTypes::CardInfoWindow)));
        _analyticsWrapper->Event(EventKey::CardInfoOpen, {{"typeId", cardId}});
    }
}

}  // namespace tindrel
