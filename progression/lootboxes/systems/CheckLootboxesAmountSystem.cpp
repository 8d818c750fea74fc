/*
 * Answers CheckLootboxesAmount commands by searching the lootbox kinds for one that can be opened
 * and firing a single signal if there is one. LootboxInitializeSystem creates such a command at
 * the start. When nothing can be opened, no signal is sent.
 */
#include "progression/lootboxes/systems/CheckLootboxesAmountSystem.h"

#include <utility>

#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Lootbox/LootboxContext.h"
#include "foundation/signals/SignalLootboxAmountIncrease.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

CheckLootboxesAmountSystem::CheckLootboxesAmountSystem(std::shared_ptr<Contexts> contexts,
                                                       std::shared_ptr<di::SignalBus> signalBus)
    : ARequestSystem<CommandEntity>(contexts->command(), CommandMatcher::CheckLootboxesAmount()),
      _contexts(std::move(contexts)),
      _signalBus(std::move(signalBus)) {}

void CheckLootboxesAmountSystem::Execute(const std::vector<CommandEntity*>& entities) {
    // All requests are consumed before the search, so the early return below leaves none behind.
    for (CommandEntity* command : entities) command->isDestroyed(true);
    for (LootboxEntity* lootbox : _contexts->lootbox().GetEntities()) {
        const bool owned = lootbox->hasAmount() && lootbox->amount()->Value > 0;
        // A free kind with no Timer counts even if its Amount is 0 or absent; once
        // AddCooldownToFreeLootboxSystem has set a Timer, it needs an owned box to count.
        if (owned || (lootbox->isFree() && !lootbox->hasTimer())) {
            _signalBus->Fire(SignalLootboxAmountIncrease());
            return;
        }
    }
}

}  // namespace tindrel
