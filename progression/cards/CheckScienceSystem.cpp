/*
 * Vetoes level-up requests the player cannot pay for. Execute looks up the card each LevelUpCard
 * request names and compares its price with the science balance; an affordable request is left
 * untouched for LevelUpCardSystem, while a refused one is flagged destroyed. Nothing is debited
 * here: OnCardLevelUpSystem takes the science when it applies the level-up.
 */
#include "progression/cards/CheckScienceSystem.h"

#include <string>
#include <utility>

#include "ecs/generated/Action/ActionContext.h"
#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Item/ItemEntity.h"
#include "foundation/numbers/SaturatingInt64.h"
#include "foundation/signals/SignalNotEnoughScience.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/SignalBus.h"
#include "progression/cards/CardQueries.h"
#include "progression/windows/ProgressionWindowTypes.h"
#include "platform/core/Log.h"

namespace tindrel {

CheckScienceSystem::CheckScienceSystem(std::shared_ptr<Contexts> contexts,
                                       std::shared_ptr<ICurrenciesService> currenciesService,
                                       std::shared_ptr<di::SignalBus> signalBus,
                                       std::shared_ptr<ICardLevelUpProcess> cardLevelUpProcess)
    : ARequestSystem<ActionEntity>(contexts->action(), ActionMatcher::LevelUpCard()),
      _contexts(std::move(contexts)),
      _currenciesService(std::move(currenciesService)),
      _signalBus(std::move(signalBus)),
      _cardLevelUpProcess(std::move(cardLevelUpProcess)) {}

void CheckScienceSystem::Execute(const std::vector<ActionEntity*>& entities) {
    for (ActionEntity* request : entities) {
        const int32_t cardId = request->levelUpCard()->CardId;
        const CardEntity* card = ContextsExtensions::GetEntityWithId(_contexts->card(), cardId);
        if (card == nullptr || !card->hasLevelUpPrice()) {
            core::Log::Warning("CheckScienceSystem",
                               "Card " + std::to_string(cardId) + " has no level-up price; the request is dropped");
            request->isDestroyed(true);
            // No signal is fired on this path, so the pending level-up has to be cancelled
            // directly; otherwise it would stay in flight and hold up the next one.
            _cardLevelUpProcess->CancelLevelUp();
            continue;
        }

        const mpz_class price(static_cast<long>(card->levelUpPrice()->Value));
        const mpz_class& balance = _currenciesService->GetCurrency(ECurrencyType::Science).currencyAmount()->Value;
        // A balance equal to the price passes: a price of 500 against 500 goes on, against 380 it
        // is refused with 120 reported as missing.
        if (price <= balance) continue;

        request->isDestroyed(true);
        // Heard by the card service, which ends the pending level-up.
        _signalBus->Fire(SignalNotEnoughScience(SaturatingInt64(price - balance)));
        _signalBus->Fire(SignalWindowOpen(std::string(ProgressionWindowTypes::NotEnoughScienceWindow)));
    }
}

}  // namespace tindrel
