/*
 * Checks how the number of board slots follows the level's minimum, the extra count and the
 * maximum, and what happens to items when the board shrinks. The tests change the extra count or
 * fire experience, then compare the slots in world.profile, the service's waiting flag and the
 * recorded signals. Shrinking a full board is put off until dragResolver frees slots, so the order
 * of steps inside a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "economy/board/AdditionalHangarsCountService.h"
#include "economy/board/DragResolver.h"
#include "economy/board/HangarsManager.h"
#include "economy/items/UnitFactory.h"
#include "ecs/generated/Parameter/ParameterEntity.h"
#include "foundation/items/Unit.h"
#include "foundation/signals/SignalAddExperience.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/economy/EconomyWorld.h"

namespace tindrel::testing {
namespace {

// Minimum 6, maximum 10 slots at level 1.
class HangarsTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.InitializeServices();
        RecordBoardSignals(log);
    }

    // Writes the extra count to the parameter, then hands its whole part to the service. Both
    // steps are needed: changing the parameter alone leaves the slots as they are, as the "not yet
    // passed on" case further down shows. The cast drops the fraction, so 2.9 becomes 2.
    void SetExtra(const std::string& add) {
        world.Parameter(EParameterType::AdditionalHangars).ReplaceAdd(BigDecimal::Parse(add));
        world.additionalHangars->SetAdditionalHangars(
            static_cast<int32_t>(world.Parameter(EParameterType::AdditionalHangars).add()->Value));
    }

    EconomyWorld world;
    // Built from world.bus, so it has to stay declared after world.
    RecordingSignalLog log{*world.bus};
};

TEST_F(HangarsTest, ExtraSlotsAreTheWholePartAndStopAtTheMaximum) {
    world.AddEmptyHangars(6);
    SetExtra("2.9");
    EXPECT_EQ(world.profile->Hangars.size(), 8u);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"SignalHangarAdd", "SignalHangarAdd"}));
    // 6 + 9 would be 15 slots, but the maximum of 10 ends the growth.
    SetExtra("9");
    EXPECT_EQ(world.profile->Hangars.size(), 10u);
    EXPECT_FALSE(world.hangars->CanAdd(*world.profile));
}

TEST_F(HangarsTest, ShrinkingRemovesFreeSlotsAndMovesItemsForward) {
    world.AddEmptyHangars(8);
    std::vector<std::shared_ptr<Unit>> units(8);
    // Slots 2 and 7 stay free. The target is 6, so the free slot 7 simply goes, then the unit in
    // slot 6 moves to slot 2 before slot 6 goes.
    for (int slot : {0, 1, 3, 4, 5, 6}) units[slot] = world.PlaceUnit(1, slot);
    SetExtra("0");
    ASSERT_EQ(world.profile->Hangars.size(), 6u);
    EXPECT_EQ(world.UnitAt(2), units[6]);
    EXPECT_FALSE(world.additionalHangars->IsWaiting());
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"SignalHangarRemoved(7)", "SignalHangarItemAdd(Add,2)",
                                                   "SignalHangarRemoved(6)"}));
}

TEST_F(HangarsTest, ShrinkingAFullBoardWaitsForFreedSlots) {
    world.AddEmptyHangars(8);
    for (int slot = 0; slot < 8; ++slot) world.PlaceUnit(slot == 3 || slot == 5 ? 2 : 1, slot);
    // Kept now because slot 7 will be gone by the time its unit is looked up in slot 3.
    auto last = world.UnitAt(7);
    SetExtra("0");
    EXPECT_EQ(world.profile->Hangars.size(), 8u);
    EXPECT_TRUE(world.additionalHangars->IsWaiting());

    // Merging 3 onto 5 frees slot 3: the last slot's unit moves there.
    world.dragResolver->ResolveDrag(world.UnitAt(3), world.UnitAt(5));
    EXPECT_EQ(world.profile->Hangars.size(), 7u);
    EXPECT_EQ(world.UnitAt(3), last);
    // Seven slots are still one above the target of 6, so the removal goes on waiting.
    EXPECT_TRUE(world.additionalHangars->IsWaiting());

    world.dragResolver->Remove(world.UnitAt(0));
    EXPECT_EQ(world.profile->Hangars.size(), 6u);
    EXPECT_FALSE(world.additionalHangars->IsWaiting());
    EXPECT_EQ(world.profile->Units.size(), 6u);
}

TEST_F(HangarsTest, ANegativeExtraNeverTakesTheBoardBelowTheMinimum) {
    struct Case {
        const char* name;
        int32_t slots;
        bool atStart;  // through the game start's check instead of the parameter system
    };
    for (const Case c : {Case{"parameter system", 6, false}, Case{"game start", 6, true},
                         Case{"shrinking from extra slots", 8, false}}) {
        SCOPED_TRACE(c.name);
        EconomyWorld w;
        w.InitializeServices();
        w.AddEmptyHangars(c.slots);
        w.Parameter(EParameterType::AdditionalHangars).ReplaceAdd(BigDecimal::Parse("-2.5"));
        // -2.5 cut to its whole part is -2, the value the other branch passes by hand. 6 - 2 = 4
        // lies under the minimum, so 6 slots remain on both paths.
        if (c.atStart) {
            w.additionalHangars->AdditionalHangarInitialize();
        } else {
            w.additionalHangars->SetAdditionalHangars(-2);
        }
        EXPECT_EQ(w.profile->Hangars.size(), 6u);
        EXPECT_FALSE(w.additionalHangars->IsWaiting());
    }
}

// Extra counts of 3, 2 and 1 ask for 9, 8 and 7 slots against the 8 present, so only the count of
// 1 leaves a surplus to remove. In the last case the service still waits on the old count of 0;
// freeing slots makes it look again, find 9 wanted and add one.
TEST_F(HangarsTest, AWaitingRemovalRechecksTheSurplusWhenASlotFrees) {
    struct Case {
        const char* name;
        const char* grownTo;
        bool told;  // the parameter system has passed the new count on
        size_t slotsAfterGrowth;
        bool waitingAfterGrowth;
        size_t slotsAfterFreeing;
        long removed;
    };
    // 8 busy slots wait to shrink to 6; then the extra count grows again.
    const Case cases[] = {
        {"grown past the count", "3", true, 9, false, 9, 0},
        {"grown to the count", "2", true, 8, false, 8, 0},
        {"grown, still a surplus", "1", true, 8, true, 7, 1},
        {"grown, not yet passed on", "3", false, 8, true, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EconomyWorld w;
        w.InitializeServices();
        w.AddEmptyHangars(8);
        for (int slot = 0; slot < 8; ++slot) w.PlaceUnit(1, slot);
        w.Parameter(EParameterType::AdditionalHangars).ReplaceAdd(BigDecimal::Parse("0"));
        w.additionalHangars->SetAdditionalHangars(0);
        ASSERT_TRUE(w.additionalHangars->IsWaiting());

        w.Parameter(EParameterType::AdditionalHangars).ReplaceAdd(BigDecimal::Parse(c.grownTo));
        if (c.told) w.additionalHangars->SetAdditionalHangars(std::stoi(c.grownTo));
        EXPECT_EQ(w.profile->Hangars.size(), c.slotsAfterGrowth);
        EXPECT_EQ(w.additionalHangars->IsWaiting(), c.waitingAfterGrowth);

        // This log starts after the growth, so it holds only what freeing the two slots causes.
        RecordingSignalLog l{*w.bus};
        RecordBoardSignals(l);
        w.dragResolver->Remove(w.UnitAt(1));
        w.dragResolver->Remove(w.UnitAt(2));
        EXPECT_EQ(w.profile->Hangars.size(), c.slotsAfterFreeing);
        EXPECT_FALSE(w.additionalHangars->IsWaiting());
        const auto removed = std::count_if(l.Lines.begin(), l.Lines.end(), [](const std::string& line) {
            return line.rfind("SignalHangarRemoved", 0) == 0;
        });
        EXPECT_EQ(removed, c.removed) << "no slot is removed only to come back";
    }
}

TEST_F(HangarsTest, SlotOperations) {
    world.AddEmptyHangars(6);
    auto unit = world.PlaceUnit(1, 4);
    // Swapping a slot with itself must send no signal and leave the unit in slot 4.
    world.hangars->Swap(*world.profile, 4, 4);
    EXPECT_TRUE(log.Lines.empty());
    EXPECT_EQ(world.hangars->GetIndex(*world.profile, *unit), 4);
    for (int slot = 0; slot < 6; ++slot) {
        if (slot != 4) world.PlaceUnit(1, slot);
    }
    EXPECT_EQ(world.hangars->GetFree(*world.profile), -1);
    // Made by the factory but never placed, so no slot holds it. GetIndex throws for it, whereas
    // GetFree reports a full board with -1.
    auto stranger = world.unitFactory->Create(1);
    try {
        world.hangars->GetIndex(*world.profile, *stranger);
        ADD_FAILURE() << "expected a failure";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "[HangarsManager] There is no hangar with such item!");
    }
}

TEST_F(HangarsTest, LevelUpAddsUpToTheNewMinimumOnly) {
    world.AddEmptyHangars(6);
    world.bus->Fire(SignalAddExperience(150));  // level 2: minimum 8
    EXPECT_EQ(world.profile->Hangars.size(), 8u);

    EconomyWorld other;
    other.InitializeServices();
    // Nine slots are already above the new minimum of 8, so the level-up neither adds nor removes.
    other.AddEmptyHangars(9);
    other.bus->Fire(SignalAddExperience(150));
    EXPECT_EQ(other.profile->Hangars.size(), 9u);

    // A new minimum above the maximum adds slots only up to the maximum.
    EconomyWorld capped(DefaultModels(), 6, 7);
    capped.InitializeServices();
    capped.AddEmptyHangars(6);
    capped.bus->Fire(SignalAddExperience(150));
    EXPECT_EQ(capped.profile->Hangars.size(), 7u);
}

}  // namespace
}  // namespace tindrel::testing
