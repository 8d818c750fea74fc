/*
 * Tests how the Speed, Income and location parameters change each unit's own values and the
 * published income per second. A recomputation starts from the unit's base values, writes the
 * results to its Parameters and sends out the new total for the units on the track. It is set off
 * by InitializeAfterLoad, by a unit joining the track, by a direct call, or by a parameter change
 * once the event systems have run. The rig does not call InitializeAfterLoad itself, so a test can
 * set parameters beforehand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ecs/generated/Parameter/ParameterEventSystems.h"
#include "economy/parameters/BonusCatService.h"
#include "foundation/content/ContentLoader.h"
#include "foundation/content/economy/IncomeSettings.h"
#include "foundation/signals/SignalTrackUnit.h"
#include "platform/di/SignalBus.h"
#include "tests/support/economy/SmallWorld.h"

namespace tindrel {
namespace {

std::shared_ptr<Unit> MakeUnit(int32_t uid, const std::string& speed, const std::string& profit) {
    auto model = std::make_shared<ItemVo>();
    model->Id = uid;
    model->Level = 1;
    model->Parameters.Speed = Operation(BigDecimal::Parse(speed));
    model->Parameters.Profit = Operation(BigDecimal::Parse(profit));
    return std::make_shared<Unit>(Uid(uid), model, false);
}

// Lap distance 100; income per second is republished on every recomputation.
struct BonusRig {
    testing::SmallWorld World;
    std::shared_ptr<di::SignalBus> Bus = std::make_shared<di::SignalBus>();
    std::shared_ptr<PlayerProfile> Profile = std::make_shared<PlayerProfile>();
    std::shared_ptr<BonusCatService> Service;
    // Every published total in order, so back() is the result of the latest recomputation.
    std::vector<mpz_class> Incomes;
    rx::Disposable IncomeSubscription;

    BonusRig() {
        Bus->DeclareSignal<SignalTrackUnit>();
        auto income = ContentLoader::Read<IncomeSettings>(R"({"_maxPlaces":4,"_lapDistance":100,"_levels":[]})");
        Service = std::make_shared<BonusCatService>(Bus, World.World, Profile, income);
        IncomeSubscription = Service->OnIncomePerS().Subscribe([this](const mpz_class& v) { Incomes.push_back(v); });
    }

    // Puts the unit on the board only. It does not earn, and no recomputation is started, until
    // PutOnTrack is called.
    std::shared_ptr<Unit> Add(int32_t uid, const std::string& speed, const std::string& profit) {
        auto unit = MakeUnit(uid, speed, profit);
        Profile->Units.push_back(unit);
        return unit;
    }

    void PutOnTrack(const std::shared_ptr<Unit>& unit) {
        auto working = std::make_shared<WorkingUnit>(unit, 0.0f);
        // Added to the list before the signal is fired, so the recomputation that the signal
        // starts already includes this unit.
        Profile->WorkingUnits.Add(working);
        Bus->Fire(SignalTrackUnit(working, TrackActionType{}));
    }
};

// BigDecimal keeps its scale (17.0 is not == 17), so values are compared by magnitude.
::testing::AssertionResult ValueIs(const std::shared_ptr<Operation>& operation, const std::string& expected) {
    if (BigDecimal::Compare(operation->Value(), BigDecimal::Parse(expected)) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << operation->Value().ToString() << " is not " << expected;
}

TEST(BonusCatService, TheParametersActOnEveryUnitsSpeedAndProfit) {
    struct Case {
        const char* name;
        BigDecimal speedAdd, speedMultiplier, incomeAdd, incomeMultiplier, mapAdd, mapMultiplier;
        std::string speed, profit;
    };
    // Speed is base x multiplier + add. Profit is base x (income multiplier x location multiplier)
    // plus the product of the two adds: 50 x 0 adds nothing in the fourth case, and 50 x 2 gives
    // 100 + 100 = 200 in the last.
    const Case cases[] = {
        {"neutral parameters keep the configured values", 0, 1, 0, 1, 0, 1, "10", "100"},
        {"speed: 10 x 1.5 + 2", 2, BigDecimal::Parse("1.5"), 0, 1, 0, 1, "17", "100"},
        {"profit: 100 x (1 + 2 x 1.5 - 1)", 0, 1, 0, 2, 0, BigDecimal::Parse("1.5"), "10", "300"},
        {"an income add counts only through the location's add", 0, 1, 50, 2, 0, BigDecimal::Parse("1.5"), "10",
         "300"},
        {"with a location add the two adds multiply", 0, 1, 50, 1, 2, 1, "10", "200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BonusRig rig;
        auto unit = rig.Add(1, "10", "100");
        rig.World.SetParameter(EParameterType::Speed, c.speedAdd, c.speedMultiplier);
        rig.World.SetParameter(EParameterType::Income, c.incomeAdd, c.incomeMultiplier);
        rig.World.SetParameter(EParameterType::MapLocationIncomeEarning, c.mapAdd, c.mapMultiplier);
        rig.Service->InitializeAfterLoad();
        EXPECT_TRUE(ValueIs(unit->Parameters.Speed, c.speed));
        EXPECT_TRUE(ValueIs(unit->Parameters.Profit, c.profit));

        // Had the second pass started from the boosted speed, the case with 17 would now give 17 x
        // 1.5 + 2 = 27.5.
        rig.Service->RecalculateParameters();  // starts again from the base: no compounding
        EXPECT_TRUE(ValueIs(unit->Parameters.Speed, c.speed));
        EXPECT_TRUE(ValueIs(unit->Parameters.Profit, c.profit));
        EXPECT_TRUE(ValueIs(unit->Base.Speed, "10")) << "the base is never changed";
    }
}

// Income per second is profit divided by lap time, where lap time is the distance of 100 over the
// speed. Fractions are dropped for each unit before the sum.
TEST(BonusCatService, IncomePerSecondTruncatesEachUnitsShare) {
    BonusRig rig;
    auto fast = rig.Add(1, "7", "30");
    auto slow = rig.Add(2, "3", "10");
    rig.Service->InitializeAfterLoad();
    rig.PutOnTrack(fast);
    rig.PutOnTrack(slow);
    // 30 / (100 / 7) = 2.1 and 10 / (100 / 3) = 0.3: 2 + 0.
    EXPECT_EQ(rig.Incomes.back(), 2);
}

TEST(BonusCatService, AUnitThatCannotRunEarnsNothingInsteadOfFailing) {
    BonusRig rig;
    // Speed 0 would make the lap time a division by zero, so this unit is counted as 0 and the
    // total still includes the others.
    auto still = rig.Add(1, "0", "30");
    auto runner = rig.Add(2, "50", "10");
    rig.Service->InitializeAfterLoad();
    rig.PutOnTrack(still);
    rig.PutOnTrack(runner);
    // 10 / (100 / 50): the runner needs 2 seconds a lap and earns 5 a second.
    EXPECT_EQ(rig.Incomes.back(), 5);
}

TEST(BonusCatService, AParameterChangeRecomputesAfterTheEventSystemsRun) {
    BonusRig rig;
    auto unit = rig.Add(1, "10", "100");
    rig.Service->InitializeAfterLoad();
    rig.PutOnTrack(unit);
    // Parameter changes are collected and reach listeners only when Execute runs. Until then the
    // units keep their old values.
    ParameterEventSystems events(rig.World.World->parameter());
    events.Initialize();

    rig.World.Parameter(EParameterType::Speed).ReplaceMultiplier(2);
    EXPECT_TRUE(ValueIs(unit->Parameters.Speed, "10")) << "not before the event systems";
    events.Execute();
    EXPECT_TRUE(ValueIs(unit->Parameters.Speed, "20"));
    EXPECT_EQ(rig.Incomes.back(), 20);  // 100 / (100 / 20)

    // Once disposed, the service is off the entities: a change reaches nobody.
    rig.Service->Dispose();
    // Dispose has to take the listener off the entity, since the entity outlives the service and
    // would otherwise keep calling it.
    EXPECT_FALSE(rig.World.Parameter(EParameterType::Speed).hasMultiplierListener());
    rig.World.Parameter(EParameterType::Speed).ReplaceMultiplier(3);
    events.Execute();
    // Still 20 and not 30, although the event systems ran after the change.
    EXPECT_TRUE(ValueIs(unit->Parameters.Speed, "20"));
}

TEST(BonusCatService, AUnitJoiningTheTrackGetsTheCurrentBonuses) {
    BonusRig rig;
    rig.Service->InitializeAfterLoad();
    // Changes the parameter without running any event systems, so nothing is recomputed until the
    // unit joins the track.
    rig.World.SetParameter(EParameterType::Speed, 5, 1);
    auto bought = rig.Add(1, "10", "100");  // made after the last recomputation
    EXPECT_TRUE(ValueIs(bought->Parameters.Speed, "10"));
    // Joining the track is what brings a newly made unit up to date: 10 x 1 + 5 = 15.
    rig.PutOnTrack(bought);
    EXPECT_TRUE(ValueIs(bought->Parameters.Speed, "15"));
}

}  // namespace
}  // namespace tindrel
