/*
 * Checks what the game manager does at start, on focus signals and on ticks, using a full economy
 * world with fakes for the clock, saves, bonus cats and the API. The profile is read while the
 * manager starts, so a test sets up its board and its signal recording before calling Start. After
 * that the track stands still until a focus signal arrives, and from then on Tick moves the units.
 */
#include <gtest/gtest.h>

#include "economy/board/AdditionalHangarsCountService.h"
#include "economy/board/HangarsManager.h"
#include "economy/game/GameManager.h"
#include "economy/track/IncomeManager.h"
#include "foundation/items/Unit.h"
#include "foundation/signals/SignalAppFocus.h"
#include "foundation/signals/SignalHangarItemAdd.h"
#include "foundation/signals/SignalTrackUnit.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/economy/EconomyWorld.h"
#include "tests/support/foundation/ManualTimeProvider.h"
#include "tests/support/foundation/RecordingValtorApiManager.h"

namespace tindrel::testing {
namespace {

class GameManagerTest : public ::testing::Test {
protected:
    // Called by the tests rather than from SetUp, so that hangars and units can be placed first.
    // The world's services are initialized before the manager that is built on them.
    void Start() {
        world.InitializeServices();
        game = std::make_shared<GameManager>(world.incomeManager, world.contexts, clock, world.hangars, saves, bonusCats,
                                             world.additionalHangars, world.profile, valtor, world.sounds, world.bus);
        game->Initialize();
    }

    EconomyWorld world;
    std::shared_ptr<ManualTimeProvider> clock = std::make_shared<ManualTimeProvider>();
    std::shared_ptr<CountingSaveManager> saves = std::make_shared<CountingSaveManager>();
    std::shared_ptr<CountingBonusCatService> bonusCats = std::make_shared<CountingBonusCatService>();
    std::shared_ptr<RecordingValtorApiManager> valtor = std::make_shared<RecordingValtorApiManager>();
    std::shared_ptr<GameManager> game;
};

TEST_F(GameManagerTest, ANewPlayerGetsTheMinimalBoard) {
    Start();
    // The test adds no hangars, so all six come from the start.
    EXPECT_EQ(world.profile->Hangars.size(), 6u);
    EXPECT_EQ(valtor->Calls, (std::vector<std::string>{"TaskList", "SpinRewards", "Achievements"}));
    EXPECT_EQ(saves->Initialized, 1);
    game->Dispose();
    EXPECT_EQ(saves->Disposed, 1);
}

TEST_F(GameManagerTest, TheTrackWaitsForTheFirstFocusSignal) {
    world.AddEmptyHangars(6);
    auto unit = world.PlaceUnit(1, 2);
    world.profile->WorkingUnits.Add(std::make_shared<WorkingUnit>(unit, 0.75f));
    // Must be listening before Start, because the saved board is announced during it.
    RecordingSignalLog announced{*world.bus};
    announced
        .Record<SignalHangarItemAdd>("SignalHangarItemAdd",
                                     [](const SignalHangarItemAdd& s) { return std::to_string(s.HangarIndex); })
        .Record<SignalTrackUnit>("SignalTrackUnit");
    Start();
    EXPECT_EQ(announced.Lines, (std::vector<std::string>{"SignalHangarItemAdd(2)", "SignalTrackUnit"}));
    // The test never sets this flag; the start derives it from the entry in WorkingUnits.
    EXPECT_TRUE(unit->IsWorking);

    clock->SetDeltaTime(1.0f);
    game->Tick();
    EXPECT_FLOAT_EQ(world.profile->WorkingUnits[0]->Progress, 0.75f);

    // The first focus signal sets the track going even though it carries false. The second leaves
    // the recalculation count at 1.
    world.bus->Fire(SignalAppFocus(false));
    EXPECT_EQ(bonusCats->Recalculated, 1);
    EXPECT_EQ(world.sounds->Music, std::vector<std::string>{"MainSoundtrack loop"});
    world.bus->Fire(SignalAppFocus(true));
    EXPECT_EQ(bonusCats->Recalculated, 1);
    // Queued before the tick that may draw it. The same delta of 1 s that had no effect earlier
    // now takes the unit from 0.75 to 0.
    world.random->Values({0.5f});
    game->Tick();
    EXPECT_FLOAT_EQ(world.profile->WorkingUnits[0]->Progress, 0.0f);
}

}  // namespace
}  // namespace tindrel::testing
