/*
 * Checks every BuyScience request against the player's hard balance before the purchase system
 * sees it. A covered request is left untouched for that system, while one that is too expensive or
 * names an unknown pack is marked as destroyed. The check takes no currency; it only reads the
 * balance.
 */
#include "progression/science/CheckHardOnSciencePurchaseSystem.h"

#include <gmpxx.h>

#include <string>
#include <utility>

#include "ecs/generated/Action/ActionContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Item/ItemEntity.h"
#include "foundation/interfaces/WindowTypes.h"
#include "foundation/numbers/SaturatingInt64.h"
#include "foundation/signals/SignalNotEnoughHard.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

CheckHardOnSciencePurchaseSystem::CheckHardOnSciencePurchaseSystem(
    std::shared_ptr<Contexts> contexts, std::shared_ptr<IScienceExchangeDatabase> scienceExchangeDatabase,
    std::shared_ptr<ICurrenciesService> currenciesService, std::shared_ptr<di::SignalBus> signalBus)
    : ARequestSystem<ActionEntity>(contexts->action(), ActionMatcher::BuyScience()),
      _scienceExchangeDatabase(std::move(scienceExchangeDatabase)),
      _currenciesService(std::move(currenciesService)),
      _signalBus(std::move(signalBus)) {}

void CheckHardOnSciencePurchaseSystem::Execute(const std::vector<ActionEntity*>& entities) {
    for (ActionEntity* request : entities) {
        const ScienceExchangeVo* pack = nullptr;
        try {
            pack = &_scienceExchangeDatabase->GetByName(request->buyScience()->Name);
        } catch (...) {
            // An unknown pack is vetoed, so no later system acts on it.
            request->isDestroyed(true);
            throw;
        }
        const mpz_class price(pack->Price);
        const mpz_class& balance = _currenciesService->GetCurrency(ECurrencyType::Hard).currencyAmount()->Value;
        // A balance equal to the price is enough.
        if (balance >= price) continue;

        request->isDestroyed(true);
        // The signal carries the shortfall, not the price: a price of 250 with a balance of 100
        // reports 150. The subtraction is done on big integers and only the result is narrowed to
        // 64 bits.
        _signalBus->Fire(SignalNotEnoughHard(SaturatingInt64(price - balance)));
        _signalBus->Fire(SignalWindowOpen(std::string(WindowTypes::NotEnoughCashWindow)));
    }
}

}  // namespace tindrel
