/*
 * Handles each refresh command by setting the available stock of limited, paid lootboxes back to
 * their maximum and giving them the next update time that the command carries.
 */
#include "progression/lootboxes/systems/RefreshLootboxStockSystem.h"

#include <utility>

#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Lootbox/LootboxContext.h"

namespace tindrel {

RefreshLootboxStockSystem::RefreshLootboxStockSystem(std::shared_ptr<Contexts> contexts)
    : ARequestSystem<CommandEntity>(contexts->command(), CommandMatcher::RefreshLootboxStock()),
      _contexts(std::move(contexts)) {}

void RefreshLootboxStockSystem::Execute(const std::vector<CommandEntity*>& entities) {
    for (CommandEntity* command : entities) {
        command->isDestroyed(true);
        const int64_t next = command->refreshLootboxStock()->NexUpdateTime;
        for (LootboxEntity* lootbox : _contexts->lootbox().GetEntities()) {
            // Free kinds and kinds without a maximum keep both their stock and their time. A paid
            // kind with a maximum of 5 and 2 left goes back to 5.
            if (lootbox->isFree() || !lootbox->hasMaxInStock()) continue;
            lootbox->ReplaceAvailableInStock(lootbox->maxInStock()->Value);
            lootbox->ReplaceNextUpdateTime(next);
        }
    }
}

}  // namespace tindrel
