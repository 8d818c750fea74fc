/*
 * Tells the HUD whether a free box is available whenever the Cooldown flag of a free kind changes.
 * AddCooldownToFreeLootboxSystem raises that flag and FreeLootboxCooldownFinishedSystem lowers it.
 * Each Execute ends in exactly one signal, true or false.
 */
#include "progression/lootboxes/systems/HideSidebarButtonSystem.h"

#include <utility>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/Lootbox/LootboxContext.h"
#include "foundation/signals/SignalFreeLootboxAvailable.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

HideSidebarButtonSystem::HideSidebarButtonSystem(std::shared_ptr<Contexts> contexts,
                                                 std::shared_ptr<di::SignalBus> signalBus)
    : ecs::ReactiveSystem<LootboxEntity>(contexts->lootbox()),
      _contexts(std::move(contexts)),
      _signalBus(std::move(signalBus)) {}

std::unique_ptr<ecs::Collector<LootboxEntity>> HideSidebarButtonSystem::GetTrigger(
    ecs::Context<LootboxEntity>& context) {
    // Both directions matter: a raised flag can take the free box away and a lowered one brings it
    // back.
    return context.CreateCollector(LootboxMatcher::Cooldown(), ecs::GroupEvent::AddedOrRemoved);
}

bool HideSidebarButtonSystem::Filter(LootboxEntity& entity) { return !entity.isDestroyed() && entity.isFree(); }

void HideSidebarButtonSystem::Execute(const std::vector<LootboxEntity*>& entities) {
    for (LootboxEntity* lootbox : entities) {
        // One entity off cooldown settles the answer as true, and returning here keeps the false
        // signal below from following it.
        if (!lootbox->isCooldown()) {
            _signalBus->Fire(SignalFreeLootboxAvailable(true));
            return;
        }
    }
    _signalBus->Fire(SignalFreeLootboxAvailable(false));
}

}  // namespace tindrel
