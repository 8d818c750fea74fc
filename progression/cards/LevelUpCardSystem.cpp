/*
 * Sends level-up requests to the backend and opens the waiting window meanwhile. Execute does not
 * touch the card: a confirmed level-up is applied by OnCardLevelUpSystem, and a send that throws
 * ends the pending level-up here.
 */
#include "progression/cards/LevelUpCardSystem.h"

#include <string>
#include <utility>

#include "ecs/generated/Action/ActionContext.h"
#include "ecs/generated/Contexts.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/SignalBus.h"
#include "progression/windows/ProgressionWindowTypes.h"

namespace tindrel {

LevelUpCardSystem::LevelUpCardSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<di::SignalBus> signalBus,
                                     std::shared_ptr<IValtorApiManager> valtorApiManager,
                                     std::shared_ptr<ICardLevelUpProcess> cardLevelUpProcess)
    : ARequestSystem<ActionEntity>(contexts->action(), ActionMatcher::LevelUpCard()),
      _signalBus(std::move(signalBus)),
      _valtorApiManager(std::move(valtorApiManager)),
      _cardLevelUpProcess(std::move(cardLevelUpProcess)) {}

void LevelUpCardSystem::Execute(const std::vector<ActionEntity*>& entities) {
    for (ActionEntity* request : entities) {
        // Flagged before the send, so a request whose send throws is consumed as well; the flag
        // leaves the component readable for the call below.
        request->isDestroyed(true);
        _signalBus->Fire(SignalWindowOpen(std::string(ProgressionWindowTypes::WaitingWindow)));
        try {
            _valtorApiManager->UpgradeCard(request->levelUpCard()->CardId);
        } catch (...) {
            // Not sent (no login), so no reply will ever end the level-up.
            _cardLevelUpProcess->CancelLevelUp();
            throw;
        }
    }
}

}  // namespace tindrel
