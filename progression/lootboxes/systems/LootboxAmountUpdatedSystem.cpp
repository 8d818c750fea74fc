/*
 * Passes a kind to the shop category controller when its stock or its owned amount is set. The
 * writers, such as OnLootboxBoughtSystem and DecreaseLootboxAmountSystem, need not know about the
 * shop.
 */
#include "progression/lootboxes/systems/LootboxAmountUpdatedSystem.h"

#include <utility>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/Lootbox/LootboxContext.h"

namespace tindrel {

LootboxAmountUpdatedSystem::LootboxAmountUpdatedSystem(
    std::shared_ptr<Contexts> contexts, std::shared_ptr<IInAppLootboxesCategoryController> categoryController)
    : ecs::ReactiveSystem<LootboxEntity>(contexts->lootbox()),
      _contexts(std::move(contexts)),
      _categoryController(std::move(categoryController)) {}

std::unique_ptr<ecs::Collector<LootboxEntity>> LootboxAmountUpdatedSystem::GetTrigger(
    ecs::Context<LootboxEntity>& context) {
    // Two triggers feed one collector, since either number can change alone: an opening lowers
    // Amount and leaves the stock as it was.
    return context.CreateCollector(
        std::vector<ecs::TriggerOnEvent>{{LootboxMatcher::AvailableInStock(), ecs::GroupEvent::Added},
                                         {LootboxMatcher::Amount(), ecs::GroupEvent::Added}});
}

// The controller is called only for a live kind that has both components, even though one is
// enough to trigger.
bool LootboxAmountUpdatedSystem::Filter(LootboxEntity& entity) {
    return !entity.isDestroyed() && entity.hasAvailableInStock() && entity.hasAmount();
}

void LootboxAmountUpdatedSystem::Execute(const std::vector<LootboxEntity*>& entities) {
    for (LootboxEntity* lootbox : entities) _categoryController->UpdateAvailableInStock(*lootbox);
}

}  // namespace tindrel
