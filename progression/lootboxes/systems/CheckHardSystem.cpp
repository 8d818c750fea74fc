/*
 * Stops a BuyLootbox action when the kind's price is above the player's hard balance. It finds the
 * kind by the id in the action, compares price and balance as big integers, and lets a covered
 * purchase through untouched. Otherwise it signals the missing amount, asks for the
 * not-enough-cash window and marks the action destroyed, which is how the veto is made.
 */
#include "progression/lootboxes/systems/CheckHardSystem.h"

#include <climits>
#include <string>
#include <utility>

#include "ecs/generated/Action/ActionContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Item/ItemEntity.h"
#include "ecs/generated/Lootbox/LootboxContext.h"
#include "foundation/interfaces/WindowTypes.h"
#include "foundation/signals/SignalNotEnoughHard.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/SignalBus.h"
#include "progression/lootboxes/LootboxLookup.h"

namespace tindrel {

namespace {

// Narrows a big integer for the signal, holding it at INT64_MAX when it is larger. Only the upper
// end is checked, which is enough because the caller passes a difference that is above zero.
int64_t Saturated(const mpz_class& value) {
    if (value > mpz_class(static_cast<long>(INT64_MAX))) return INT64_MAX;
    return static_cast<int64_t>(value.get_si());
}

}  // namespace

CheckHardSystem::CheckHardSystem(std::shared_ptr<Contexts> contexts,
                                 std::shared_ptr<ICurrenciesService> currenciesService,
                                 std::shared_ptr<di::SignalBus> signalBus)
    : ARequestSystem<ActionEntity>(contexts->action(), ActionMatcher::BuyLootbox()),
      _contexts(std::move(contexts)),
      _currenciesService(std::move(currenciesService)),
      _signalBus(std::move(signalBus)) {}

void CheckHardSystem::Execute(const std::vector<ActionEntity*>& entities) {
    for (ActionEntity* action : entities) {
        LootboxEntity* lootbox = FindLootbox(_contexts->lootbox(), action->buyLootbox()->LootboxId, "CheckHardSystem");
        // A kind that cannot be found has no price to compare, so the action is dropped with no
        // signal.
        if (lootbox == nullptr) {
            action->isDestroyed(true);
            continue;
        }
        const mpz_class price(static_cast<long>(lootbox->price()->Value));
        const mpz_class hard = _currenciesService->GetCurrency(ECurrencyType::Hard).currencyAmount()->Value;
        // An exact match is enough to buy. With a price of 500 and a balance of 320 the code goes
        // on and reports 180 missing.
        if (price <= hard) continue;
        _signalBus->Fire(SignalNotEnoughHard(Saturated(price - hard)));
        _signalBus->Fire(SignalWindowOpen(std::string(WindowTypes::NotEnoughCashWindow)));
        action->isDestroyed(true);
    }
}

}  // namespace tindrel
