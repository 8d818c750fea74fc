/*
 * Drives the income manager against a small test world and checks what the track pays out. Tests
 * put units on the track through the use action, script the random rolls, tick with chosen frame
 * times and compare the recorded signals as text. A unit joins half-way round a lap, so at normal
 * speed its first payout comes after 2 s instead of 4 s. Rolls have to be scripted before the tick
 * that completes a lap, since the crit draw happens there.
 */
#include <gtest/gtest.h>

#include "economy/track/IncomeManager.h"
#include "economy/track/UnitUsable.h"
#include "ecs/generated/Parameter/ParameterEntity.h"
#include "foundation/items/Unit.h"
#include "foundation/signals/SignalAddExperience.h"
#include "foundation/signals/SignalItemProfit.h"
#include "foundation/signals/SignalTrackIsFull.h"
#include "platform/core/Log.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/economy/EconomyWorld.h"

namespace tindrel::testing {
namespace {

// Lap distance 20; a level-1 unit (speed 5, profit 10) laps in 4 s.
class IncomeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.AddEmptyHangars(6);
        world.InitializeServices();
        // Reward and crit flag are folded into one string, so a single comparison covers the
        // amount, the crit and the number of signals: a crit of 60 reads "Profit(60,crit)".
        profits.Record<SignalItemProfit>("Profit", [](const SignalItemProfit& s) {
            return s.Reward.get_str() + (s.IsCrit ? ",crit" : "");
        });
        profits.Record<SignalTrackIsFull>("SignalTrackIsFull");
    }

    // Placing the unit in a hangar slot is not enough to earn; Use is what sends it onto the track
    // and adds its entry to WorkingUnits. The slot must be free beforehand.
    std::shared_ptr<Unit> OnTrack(int32_t level, int32_t slot) {
        auto unit = world.PlaceUnit(level, slot);
        world.unitUsable->Use(unit);
        return unit;
    }

    EconomyWorld world;
    RecordingSignalLog profits{*world.bus};
};

TEST_F(IncomeManagerTest, FirstLapAfterHalfALapThenEveryLap) {
    OnTrack(1, 0);
    // One roll for each payout of the test. Progress runs 0.5, 0.75, 1.0 in quarter laps per
    // second, so the first roll is drawn at 2 s and the second at 6 s.
    world.random->Values({0.9f, 0.9f});
    for (int i = 0; i < 4; ++i) world.incomeManager->Tick(*world.profile, 1.0f);
    EXPECT_EQ(profits.Lines, std::vector<std::string>{"Profit(10)"});  // at 2 s
    for (int i = 0; i < 4; ++i) world.incomeManager->Tick(*world.profile, 1.0f);
    EXPECT_EQ(profits.Lines, (std::vector<std::string>{"Profit(10)", "Profit(10)"}));  // at 6 s
}

TEST_F(IncomeManagerTest, LongFramePaysEveryLapInOneSignalWithOneDraw) {
    auto unit = OnTrack(1, 0);
    // From 0.25, 9 s at 4 s a lap adds 2.25 laps and gives 2.5: two laps are paid and 0.5 is
    // carried over. The roll 0.2 is below 1.5 - 1, so the reward is 10 * 2 laps * 3 = 60. A draw
    // per lap would need a second scripted value.
    world.profile->WorkingUnits[0]->Progress = 0.25f;
    world.Parameter(EParameterType::TrackEarningCritChance).ReplaceMultiplier(BigDecimal::Parse("1.5"));
    world.Parameter(EParameterType::TrackEarningCritAmount).ReplaceMultiplier(BigDecimal(3));
    world.random->Values({0.2f});
    world.incomeManager->Tick(*world.profile, 9.0f);
    EXPECT_EQ(profits.Lines, std::vector<std::string>{"Profit(60,crit)"});
    EXPECT_FLOAT_EQ(world.profile->WorkingUnits[0]->Progress, 0.5f);
    EXPECT_TRUE(world.random->Exhausted());
}

TEST_F(IncomeManagerTest, CritThresholdIsTheChanceMultiplierMinusOne) {
    struct Case {
        const char* multiplier;
        float roll;
        bool crit;
    };
    // The comparison is strict: with 1.25 the threshold is 0.25, so 0.24 crits and 0.25 does not.
    // With 1 the threshold is 0 and even a roll of 0 fails.
    for (const Case c : {Case{"1", 0.0f, false}, Case{"1.25", 0.24f, true}, Case{"1.25", 0.25f, false},
                         Case{"2", 0.99f, true}, Case{"2", 1.0f, false}}) {
        SCOPED_TRACE(std::string(c.multiplier) + " " + std::to_string(c.roll));
        profits.Clear();
        world.profile->WorkingUnits.Clear();
        OnTrack(1, 0);
        world.Parameter(EParameterType::TrackEarningCritChance).ReplaceMultiplier(BigDecimal::Parse(c.multiplier));
        world.random->Values({c.roll});
        // Two seconds complete exactly the remaining half lap, so one payout and one roll belong
        // to each case.
        world.incomeManager->Tick(*world.profile, 2.0f);
        ASSERT_EQ(profits.Lines.size(), 1u);
        EXPECT_EQ(profits.Lines[0].find("crit") != std::string::npos, c.crit);
        // Free slot 0 again, both its item and its busy mark, because the next case places a new
        // unit there.
        world.profile->Hangars[0]->RemoveItem();
        world.profile->Hangars[0]->IsBusy = false;
    }
}

TEST_F(IncomeManagerTest, PlacesAreBoughtPlusLevelPlacesUpToTheMaximum) {
    world.profile->BoughtPlaces = 2;
    world.bus->Fire(SignalAddExperience(300));  // level 3: 2 + 1 + 1 places
    EXPECT_EQ(world.incomeManager->GetMaxPlace(*world.profile), 4);
    std::vector<std::shared_ptr<Unit>> units;
    for (int slot = 0; slot < 5; ++slot) units.push_back(world.PlaceUnit(1, slot));
    for (int i = 0; i < 3; ++i) world.unitUsable->Use(units[i]);
    EXPECT_TRUE(profits.Lines.empty());
    world.unitUsable->Use(units[3]);
    EXPECT_EQ(profits.Lines, std::vector<std::string>{"SignalTrackIsFull"});
    world.unitUsable->Use(units[4]);  // full: nothing
    EXPECT_FALSE(units[4]->IsWorking);
    // Four units went onto the track and made a sound; the refused fifth added none.
    EXPECT_EQ(world.sounds->Sounds.size(), 4u);
    world.unitUsable->Use(units[0]);  // a working unit always leaves
    EXPECT_FALSE(units[0]->IsWorking);
    EXPECT_EQ(world.profile->WorkingUnits.Count(), 3);
}

TEST_F(IncomeManagerTest, ZeroSpeedPaysNothingAndLogsOnce) {
    auto unit = OnTrack(1, 0);
    unit->Parameters.Speed->SetAmount(BigDecimal(0));
    core::LogCapture capture;
    // Fifty seconds without movement: the error is logged on the first tick and not repeated on
    // the other nine, and the progress stays where the unit joined.
    for (int i = 0; i < 10; ++i) world.incomeManager->Tick(*world.profile, 5.0f);
    EXPECT_TRUE(profits.Lines.empty());
    EXPECT_EQ(capture.Count(core::LogLevel::Error), 1u);
    EXPECT_FLOAT_EQ(world.profile->WorkingUnits[0]->Progress, 0.5f);

    // Running again once the speed is back.
    unit->Parameters.Speed->SetAmount(BigDecimal(5));
    world.random->Values({0.9f});
    world.incomeManager->Tick(*world.profile, 2.0f);
    EXPECT_EQ(profits.Lines, std::vector<std::string>{"Profit(10)"});
}

TEST_F(IncomeManagerTest, FractionalProfitIsTruncatedAfterMultiplying) {
    auto unit = OnTrack(1, 0);
    // Truncating before multiplying would give 2 * 2 = 4 here instead of 2.5 * 2 = 5.
    unit->Parameters.Profit->SetAmount(BigDecimal::Parse("2.5"));
    world.random->Values({0.9f});
    world.incomeManager->Tick(*world.profile, 6.0f);  // 0.5 + 1.5 laps: 2 laps → 5
    EXPECT_EQ(profits.Lines, std::vector<std::string>{"Profit(5)"});
}

}  // namespace
}  // namespace tindrel::testing
