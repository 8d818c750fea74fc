/*
 * Stops an OpenLootbox action when the player has no box of that kind. A vetoed action is marked
 * destroyed, and an empty kind also fires a signal. Amounts are only read here;
 * DecreaseLootboxAmountSystem lowers them later, from a command.
 */
#include "progression/lootboxes/systems/CheckLootboxAmountSystem.h"

#include <utility>

#include "ecs/generated/Action/ActionContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Lootbox/LootboxContext.h"
#include "foundation/signals/SignalNotEnoughLootboxes.h"
#include "platform/di/SignalBus.h"
#include "progression/lootboxes/LootboxLookup.h"

namespace tindrel {

CheckLootboxAmountSystem::CheckLootboxAmountSystem(std::shared_ptr<Contexts> contexts,
                                                   std::shared_ptr<di::SignalBus> signalBus)
    : ARequestSystem<ActionEntity>(contexts->action(), ActionMatcher::OpenLootbox()),
      _contexts(std::move(contexts)),
      _signalBus(std::move(signalBus)) {}

void CheckLootboxAmountSystem::Execute(const std::vector<ActionEntity*>& entities) {
    for (ActionEntity* action : entities) {
        LootboxEntity* lootbox =
            FindLootbox(_contexts->lootbox(), action->openLootbox()->LootboxId, "CheckLootboxAmountSystem");
        // An unknown kind is vetoed without the signal, which is kept for a known kind that has
        // run out.
        if (lootbox == nullptr) {
            action->isDestroyed(true);
            continue;
        }
        // Only an Amount that is present can veto: 0 stops the action, 1 lets it pass, and a kind
        // without the component passes too.
        if (lootbox->hasAmount() && lootbox->amount()->Value <= 0) {
            action->isDestroyed(true);
            _signalBus->Fire(SignalNotEnoughLootboxes());
        }
    }
}

}  // namespace tindrel
