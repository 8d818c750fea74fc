/*
 * Puts a free kind on cooldown when an OpenLootbox command reports that one of its boxes was
 * opened. The command gives the kind's id, the settings database gives the length, and the network
 * clock gives the start. The result is a Timer on the lootbox entity plus the Cooldown flag, which
 * HideSidebarButtonSystem watches. The command is not marked destroyed here, as
 * DecreaseLootboxAmountSystem works from the same one.
 */
#include "progression/lootboxes/systems/AddCooldownToFreeLootboxSystem.h"

#include <climits>
#include <utility>

#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Lootbox/LootboxContext.h"
#include "progression/lootboxes/LootboxLookup.h"

namespace tindrel {

AddCooldownToFreeLootboxSystem::AddCooldownToFreeLootboxSystem(
    std::shared_ptr<Contexts> contexts, std::shared_ptr<ITimeProvider> timeProvider,
    std::shared_ptr<ILootboxSettingsDatabase> lootboxSettingsDatabase)
    : ARequestSystem<CommandEntity>(contexts->command(), CommandMatcher::OpenLootbox()),
      _contexts(std::move(contexts)),
      _timeProvider(std::move(timeProvider)),
      _lootboxSettingsDatabase(std::move(lootboxSettingsDatabase)) {}

// The clock is read once, so all commands of a pass count from the same moment.
void AddCooldownToFreeLootboxSystem::Execute(const std::vector<CommandEntity*>& entities) {
    const int64_t now = _timeProvider->NetworkTimeMM().Value();
    for (CommandEntity* command : entities) {
        const int32_t id = command->openLootbox()->Rewards.LootboxId;
        LootboxEntity* lootbox = FindLootbox(_contexts->lootbox(), id, "AddCooldownToFreeLootboxSystem");
        // Kinds that are not free have no cooldown, so they leave here without a Timer.
        if (lootbox == nullptr || lootbox->isDestroyed() || !lootbox->isFree()) continue;
        int64_t end = 0;
        // The cooldown is table data: a wild value must not wrap the end time.
        if (__builtin_add_overflow(now, _lootboxSettingsDatabase->Get(id).Cooldown, &end)) end = INT64_MAX;
        // The sum is in milliseconds and the Timer in whole seconds, rounded down: now 10500 plus
        // a cooldown of 3000 gives 13500, stored as 13.
        lootbox->ReplaceTimer(end / 1000);
        lootbox->isCooldown(true);
    }
}

}  // namespace tindrel
