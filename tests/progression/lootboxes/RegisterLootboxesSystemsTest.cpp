/*
 * Checks which lootbox systems end up in the game container, and in what order.
 * RegisterLootboxesSystems fills a registry, the rig supplies contexts and services as ready
 * instances, and Install puts the registered systems into the container. The systems are then
 * resolved and compared by concrete type with one expected list, so an extra, missing or moved
 * system fails the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <vector>

#include "ecs/bootstrap/EcsGameSystems.h"
#include "platform/di/Container.h"
#include "progression/lootboxes/RegisterLootboxesSystems.h"
#include "tests/progression/lootboxes/LootboxRig.h"

namespace tindrel {
namespace {

// The game scene's normal list, built by the container from the registry, holds
// every lootbox system at its install order, with its dependencies resolved.
TEST(RegisterLootboxesSystems, TheGameListHoldsEverySystemAtItsOrder) {
    SystemInstallRegistry registry;
    RegisterLootboxesSystems(registry);
    // Declared before the container, so it is destroyed after it: the container is bound to the
    // rig's objects.
    testing::LootboxRig rig;

    di::Container game;
    game.Bind<Contexts>().FromInstance(rig.World.World);
    game.Bind<ICurrenciesService>().FromInstance(std::static_pointer_cast<ICurrenciesService>(rig.Currencies));
    game.Bind<IValtorApiManager>().FromInstance(std::static_pointer_cast<IValtorApiManager>(rig.Api));
    game.Bind<rx::Scheduler>().FromInstance(rig.Scheduler);
    game.Bind<ITimeProvider>().FromInstance(std::static_pointer_cast<ITimeProvider>(rig.Time));
    game.Bind<IAnalyticsWrapper>().FromInstance(std::static_pointer_cast<IAnalyticsWrapper>(rig.Analytics));
    game.Bind<ILootboxSettingsDatabase>().FromInstance(std::static_pointer_cast<ILootboxSettingsDatabase>(rig.Settings));
    game.Bind<IInAppLootboxesCategoryController, ILootboxInfoController, IAnimationLootboxOpenController>()
        .FromInstance(rig.Screens);
    using Ecs::Common::Components::TimerComponent;
    using Ecs::Common::Components::TimerTimeLeftComponent;
    // Bound by type, not from the rig's instances. The interface is a template, so each component
    // needs a binding of its own.
    game.Bind<IComponentAccess<LootboxEntity, TimerComponent>>().To<LootboxTimerComponentAccess>();
    game.Bind<IComponentAccess<LootboxEntity, TimerTimeLeftComponent>>().To<LootboxTimerTimeLeftComponentAccess>();
    EcsGameSystems::Install(game, false, registry);

    std::vector<std::type_index> bound;
    // Dereferencing inside typeid gives the concrete class of each system; typeid of the pointer
    // would be the same for all of them.
    for (const auto& system : game.ResolveAllLocal<ecs::ISystem>()) bound.emplace_back(typeid(*system));
    // Vectors compare by length and position, so a new lootbox system has to be entered here at
    // the place its install order gives it.
    EXPECT_EQ(bound, (std::vector<std::type_index>{
                         typeid(CheckHardSystem), typeid(PurchaseLootboxSystem), typeid(ShowLootboxInfoSystem),
                         typeid(OnLootboxBoughtSystem), typeid(RefreshLootboxStockSystem),
                         typeid(CheckLootboxAmountSystem), typeid(OpenLootboxSystem), typeid(LootboxInitializeSystem),
                         typeid(FreeLootboxCooldownFinishedSystem), typeid(LootboxAmountUpdatedSystem),
                         typeid(DecreaseLootboxAmountSystem), typeid(CheckLootboxesAmountSystem),
                         typeid(LootboxTimerSystem), typeid(LootboxTimerReplacedSystem),
                         typeid(HideSidebarButtonSystem), typeid(AddCooldownToFreeLootboxSystem),
                         typeid(StartLootboxOpenAnimationSystem)}));
}

}  // namespace
}  // namespace tindrel
