/*
 * Books a bought box on its kind for each AddLootboxAmount command: the owned amount goes up by
 * one and the stock down by one. With 2 owned and 5 in stock, the result is 3 and 4.
 */
#include "progression/lootboxes/systems/OnLootboxBoughtSystem.h"

#include <utility>

#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Lootbox/LootboxContext.h"
#include "progression/lootboxes/LootboxLookup.h"

namespace tindrel {

OnLootboxBoughtSystem::OnLootboxBoughtSystem(std::shared_ptr<Contexts> contexts)
    : ARequestSystem<CommandEntity>(contexts->command(), CommandMatcher::AddLootboxAmount()),
      _contexts(std::move(contexts)) {}

void OnLootboxBoughtSystem::Execute(const std::vector<CommandEntity*>& entities) {
    for (CommandEntity* command : entities) {
        // Marked before the lookup, so a command for an unknown kind is used up too. Its payload
        // is still read after this.
        command->isDestroyed(true);
        LootboxEntity* lootbox =
            FindLootbox(_contexts->lootbox(), command->addLootboxAmount()->LootboxId, "OnLootboxBoughtSystem");
        if (lootbox == nullptr || lootbox->isDestroyed()) continue;
        if (lootbox->hasAmount()) lootbox->ReplaceAmount(lootbox->amount()->Value + 1);
        // A stock of 0 stays at 0 while the amount still rises, and a kind without a stock
        // component gets none.
        if (lootbox->hasAvailableInStock() && lootbox->availableInStock()->Value > 0) {
            lootbox->ReplaceAvailableInStock(lootbox->availableInStock()->Value - 1);
        }
    }
}

}  // namespace tindrel
