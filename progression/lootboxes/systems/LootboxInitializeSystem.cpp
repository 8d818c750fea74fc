/*
 * Links each lootbox kind to the shop category, then asks for a first check of the boxes that can
 * be opened.
 */
#include "progression/lootboxes/systems/LootboxInitializeSystem.h"

#include <utility>

#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Lootbox/LootboxContext.h"

namespace tindrel {

LootboxInitializeSystem::LootboxInitializeSystem(std::shared_ptr<Contexts> contexts,
                                                 std::shared_ptr<IInAppLootboxesCategoryController> categoryController)
    : _contexts(std::move(contexts)), _categoryController(std::move(categoryController)) {}

void LootboxInitializeSystem::Initialize() {
    LootboxContext& lootboxes = _contexts->lootbox();
    for (LootboxEntity* lootbox : lootboxes.GetEntities()) _categoryController->LinkView(*lootbox, lootboxes);
    // One command covers all kinds and is created even when there are none;
    // CheckLootboxesAmountSystem consumes it and sends the signal.
    _contexts->command().CreateEntity()->isCheckLootboxesAmount(true);
}

}  // namespace tindrel
