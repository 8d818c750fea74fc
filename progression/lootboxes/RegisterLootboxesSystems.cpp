/*
 * Hands the seventeen lootbox systems to the install registry, one Register call for each type.
 * What links the systems is the entities in the shared contexts: one system marks or writes an
 * entity and another reads it. Actions that ask to buy or open a box pass through checks that can
 * destroy them, and later commands change a kind's Amount, stock and Timer. Reactive systems pick
 * up those changes for the shop and the HUD.
 */
#include "progression/lootboxes/RegisterLootboxesSystems.h"

// The container builds each system, so it needs the whole world here.
#include "ecs/generated/Action/ActionContext.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Item/ItemEntity.h"
#include "ecs/generated/Lootbox/LootboxContext.h"
#include "progression/lootboxes/systems/AddCooldownToFreeLootboxSystem.h"
#include "progression/lootboxes/systems/CheckHardSystem.h"
#include "progression/lootboxes/systems/CheckLootboxAmountSystem.h"
#include "progression/lootboxes/systems/CheckLootboxesAmountSystem.h"
#include "progression/lootboxes/systems/DecreaseLootboxAmountSystem.h"
#include "progression/lootboxes/systems/FreeLootboxCooldownFinishedSystem.h"
#include "progression/lootboxes/systems/HideSidebarButtonSystem.h"
#include "progression/lootboxes/systems/LootboxAmountUpdatedSystem.h"
#include "progression/lootboxes/systems/LootboxInitializeSystem.h"
#include "progression/lootboxes/systems/LootboxTimerReplacedSystem.h"
#include "progression/lootboxes/systems/LootboxTimerSystem.h"
#include "progression/lootboxes/systems/OnLootboxBoughtSystem.h"
#include "progression/lootboxes/systems/OpenLootboxSystem.h"
#include "progression/lootboxes/systems/PurchaseLootboxSystem.h"
#include "progression/lootboxes/systems/RefreshLootboxStockSystem.h"
#include "progression/lootboxes/systems/ShowLootboxInfoSystem.h"
#include "progression/lootboxes/systems/StartLootboxOpenAnimationSystem.h"

namespace tindrel {

// Register gets only the type; what a system's constructor needs is named in its Deps alias and
// its place in the run by its Install entry. A new system needs a line here and its header above,
// because the template works on the complete type.
void RegisterLootboxesSystems(SystemInstallRegistry& registry) {
    registry.Register<CheckHardSystem>();
    registry.Register<PurchaseLootboxSystem>();
    registry.Register<ShowLootboxInfoSystem>();
    registry.Register<OnLootboxBoughtSystem>();
    registry.Register<RefreshLootboxStockSystem>();
    // This check (107) can veto the open actions that OpenLootboxSystem (108) sends, so it has to
    // stay ahead of it.
    registry.Register<CheckLootboxAmountSystem>();
    registry.Register<OpenLootboxSystem>();
    registry.Register<LootboxInitializeSystem>();
    registry.Register<FreeLootboxCooldownFinishedSystem>();
    registry.Register<LootboxAmountUpdatedSystem>();
    registry.Register<DecreaseLootboxAmountSystem>();
    registry.Register<CheckLootboxesAmountSystem>();
    registry.Register<LootboxTimerSystem>();
    registry.Register<LootboxTimerReplacedSystem>();
    registry.Register<HideSidebarButtonSystem>();
    registry.Register<AddCooldownToFreeLootboxSystem>();
    registry.Register<StartLootboxOpenAnimationSystem>();
}

}  // namespace tindrel
