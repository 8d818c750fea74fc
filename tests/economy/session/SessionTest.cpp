#include <gtest/gtest.h>

#include "economy/board/AdditionalHangarsCountService.h"
#include "economy/board/DragResolver.h"
#include "economy/board/HangarsManager.h"
#include "economy/currencies/CurrenciesService.h"
#include "economy/game/GameManager.h"
#include "economy/shop/PurchaseManager.h"
#include "economy/shop/ShopService.h"
#include "economy/track/IncomeManager.h"
#include "ecs/generated/Parameter/ParameterEntity.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/items/Unit.h"
#include "foundation/signals/SignalAppFocus.h"
#include "foundation/signals/SignalFreeUpgradeUnit.h"
#include "foundation/signals/SignalHangarUse.h"
#include "foundation/signals/SignalItemProfit.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/economy/EconomyWorld.h"
#include "tests/support/foundation/ManualTimeProvider.h"
#include "tests/support/foundation/RecordingValtorApiManager.h"

namespace tindrel::testing {
namespace {

// A new player's first minutes, played through the services as the board, the
// shop screen and the frame loop would call them. Every expected value is
// worked out by hand from the test table: level n costs 1000 × 2^(n-1) coins,
// merges of levels 1 and 2 give 20 and 50 experience, level 2 needs 100.
TEST(SessionTest, BuyMergeRunAndEarn) {
    EconomyWorld world;
    world.random->Ints({5, 4});  // free-upgrade countdowns
    world.InitializeServices();
    world.Parameter(EParameterType::TrackEarningCritChance).ReplaceMultiplier(BigDecimal::Parse("1.5"));
    world.Parameter(EParameterType::TrackEarningCritAmount).ReplaceMultiplier(BigDecimal(2));
    world.currencies->SetCurrency(ECurrencyType::Soft, 10000);

    auto clock = std::make_shared<ManualTimeProvider>();
    auto saves = std::make_shared<CountingSaveManager>();
    auto bonusCats = std::make_shared<CountingBonusCatService>();
    auto valtor = std::make_shared<RecordingValtorApiManager>();
    GameManager game(world.incomeManager, world.contexts, clock, world.hangars, saves, bonusCats,
                     world.additionalHangars, world.profile, valtor, world.sounds, world.bus);
    game.Initialize();
    ASSERT_EQ(world.profile->Hangars.size(), 6u);

    // Stand-ins for the board (opens a box when asked) and the reward service (pays laps).
    auto board = world.bus->Subscribe<SignalHangarUse>(
        [&](const SignalHangarUse& s) { world.profile->Hangars[static_cast<size_t>(s.Index)]->Use(); });
    auto rewards = world.bus->Subscribe<SignalItemProfit>(
        [&](const SignalItemProfit& s) { world.currencies->Addition(Currency(ECurrencyType::Soft, s.Reward)); });
    world.bus->Fire(SignalAppFocus(true));

    // Buy level-1 boxes until the board is full: 1000, 1170, 1357, 1578, 1833, 2139.
    RecordingSignalLog upgrades(*world.bus);
    upgrades.Record<SignalFreeUpgradeUnit>("SignalFreeUpgradeUnit",
                                           [](const SignalFreeUpgradeUnit& s) { return std::to_string(s.Hangar); });
    int bought = 0;
    while (world.shopService->BuyItem(*world.profile, *world.items->Get(1), ECurrencyType::Soft, false)) ++bought;
    EXPECT_EQ(bought, 6);
    EXPECT_EQ(world.Balance(ECurrencyType::Soft), 10000 - 9077);
    EXPECT_EQ(upgrades.Lines, std::vector<std::string>{"SignalFreeUpgradeUnit(4)"});  // the fifth purchase
    ASSERT_EQ(world.profile->BoughtItems.Count(), 1);
    EXPECT_EQ(world.profile->BoughtItems[0]->Count, 6);

    // The first automatic opening pass, 5 s in, opens all six boxes.
    for (int i = 0; i < 5; ++i) world.Frame(1.0f);
    EXPECT_TRUE(world.profile->Boxes.empty());
    ASSERT_EQ(world.profile->Units.size(), 6u);

    // Merge up: two level-2 units, then a level-3 unit, then one more level 2.
    RecordingSignalLog log(*world.bus);
    RecordBoardSignals(log);
    world.dragResolver->ResolveDrag(world.UnitAt(0), world.UnitAt(1));
    world.dragResolver->ResolveDrag(world.UnitAt(2), world.UnitAt(3));
    log.Clear();
    world.dragResolver->ResolveDrag(world.UnitAt(1), world.UnitAt(3));
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"SignalAddExperience(50)", "SignalGetUnit(3)",
                                                   "SignalHangarItemAdd(Merge,3)", "SignalHangarItemRemove(1)",
                                                   "SignalHangarItemRemoved", "SignalWindowOpen(SignalUnlockedWindow)",
                                                   "SignalNewUnitLevel(3)", "SignalMergeUnit"}));
    world.dragResolver->ResolveDrag(world.UnitAt(4), world.UnitAt(5));  // 110 experience: level 2, two more slots
    EXPECT_EQ(world.profile->Experience, 110);
    EXPECT_EQ(world.profile->Level, 2);
    EXPECT_EQ(world.profile->MaxUnitLevel, 3);
    EXPECT_EQ(world.profile->Hangars.size(), 8u);

    // Both units onto the track: lap 2 s each, first lap after 1 s.
    world.dragResolver->Use(world.UnitAt(3));
    world.dragResolver->Use(world.UnitAt(5));
    ASSERT_EQ(world.profile->WorkingUnits.Count(), 2);

    RecordingSignalLog profits(*world.bus);
    profits.Record<SignalItemProfit>("Profit", [](const SignalItemProfit& s) {
        return s.Reward.get_str() + (s.IsCrit ? ",crit" : "");
    });
    world.random->Values({0.9f, 0.1f, 0.9f, 0.9f, 0.9f, 0.9f});
    clock->SetDeltaTime(0.5f);
    for (int i = 0; i < 10; ++i) game.Tick();
    EXPECT_EQ(profits.Lines, (std::vector<std::string>{"Profit(60)", "Profit(50,crit)", "Profit(60)", "Profit(25)",
                                                       "Profit(60)", "Profit(25)"}));
    EXPECT_TRUE(world.random->Exhausted());
    EXPECT_EQ(world.Balance(ECurrencyType::Soft), 923 + 280);
    EXPECT_EQ(world.profile->TotalEarningSoftCurrency, 280);

    // The seventh level-1 box would cost 2496 now.
    EXPECT_EQ(world.purchaseManager->CalculatePrice(*world.profile, *world.items->Get(1), ECurrencyType::Soft).Value,
              2496);
    EXPECT_EQ(world.profile->Units.size(), 2u);
    for (const auto& working : world.profile->WorkingUnits) EXPECT_FLOAT_EQ(working->Progress, 0.0f);  // the third lap ended on the last frame
    game.Dispose();
}

}  // namespace
}  // namespace tindrel::testing
