/*
 * Takes one box off a kind for each OpenLootbox command, so two commands for a kind with 3 boxes
 * leave 1. The new value goes in through ReplaceAmount, and LootboxAmountUpdatedSystem watches
 * that component for the shop.
 */
#include "progression/lootboxes/systems/DecreaseLootboxAmountSystem.h"

#include <utility>

#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Lootbox/LootboxContext.h"
#include "progression/lootboxes/LootboxLookup.h"

namespace tindrel {

DecreaseLootboxAmountSystem::DecreaseLootboxAmountSystem(std::shared_ptr<Contexts> contexts)
    : ARequestSystem<CommandEntity>(contexts->command(), CommandMatcher::OpenLootbox()),
      _contexts(std::move(contexts)) {}

void DecreaseLootboxAmountSystem::Execute(const std::vector<CommandEntity*>& entities) {
    for (CommandEntity* command : entities) {
        LootboxEntity* lootbox =
            FindLootbox(_contexts->lootbox(), command->openLootbox()->Rewards.LootboxId, "DecreaseLootboxAmountSystem");
        // A kind without an Amount is not counted, so none is created for it here.
        if (lootbox == nullptr || lootbox->isDestroyed() || !lootbox->hasAmount()) continue;
        lootbox->ReplaceAmount(lootbox->amount()->Value - 1);
    }
}

}  // namespace tindrel
