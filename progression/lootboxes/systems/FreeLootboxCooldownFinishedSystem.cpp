/*
 * Gives a free kind its box back when its Timer is removed. It closes the loop that
 * AddCooldownToFreeLootboxSystem opens by setting Timer and Cooldown. Its own writes then set off
 * LootboxAmountUpdatedSystem and HideSidebarButtonSystem.
 */
#include "progression/lootboxes/systems/FreeLootboxCooldownFinishedSystem.h"

#include <utility>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/Lootbox/LootboxContext.h"

namespace tindrel {

FreeLootboxCooldownFinishedSystem::FreeLootboxCooldownFinishedSystem(std::shared_ptr<Contexts> contexts)
    : ecs::ReactiveSystem<LootboxEntity>(contexts->lootbox()), _contexts(std::move(contexts)) {}

std::unique_ptr<ecs::Collector<LootboxEntity>> FreeLootboxCooldownFinishedSystem::GetTrigger(
    ecs::Context<LootboxEntity>& context) {
    return context.CreateCollector(LootboxMatcher::Timer(), ecs::GroupEvent::Removed);
}

// Both timer components must be gone by now. Only a removed Timer triggers this system, so losing
// TimerTimeLeft later would not bring the entity back.
bool FreeLootboxCooldownFinishedSystem::Filter(LootboxEntity& entity) {
    return !entity.isDestroyed() && entity.isFree() && !entity.hasTimer() && !entity.hasTimerTimeLeft();
}

void FreeLootboxCooldownFinishedSystem::Execute(const std::vector<LootboxEntity*>& entities) {
    for (LootboxEntity* lootbox : entities) {
        // The count is set, not added to, so a free kind holds 1 whatever it held before.
        lootbox->ReplaceAmount(1);
        lootbox->ReplaceAvailableInStock(1);
        lootbox->isCooldown(false);
    }
}

}  // namespace tindrel
