/*
 * Checks what a drag, move, trash or runway action does to the board, and the order of the signals
 * it fires. ResolveDrag merges two units when UpgradeManager allows it, swaps them when their
 * levels rule a merge out, and does nothing for a unit on the track or on no hangar. The tests
 * compare the profile's hangars and units with the recorded signal lines, since listeners may
 * depend on that order. The last tests query UpgradeManager directly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "economy/board/DragResolver.h"
#include "economy/board/UpgradeManager.h"
#include "economy/boxes/BoxManager.h"
#include "economy/items/UnitFactory.h"
#include "foundation/items/Unit.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/economy/EconomyWorld.h"

namespace tindrel::testing {
namespace {

class DragResolverTest : public ::testing::Test {
protected:
    // The log listens first, so it sees signals in the order they are fired.
    void SetUp() override {
        RecordBoardSignals(log);
        world.AddEmptyHangars(6);
        world.InitializeServices();
    }

    // The log is built on the world's bus, so world must be declared first and is destroyed last.
    EconomyWorld world;
    RecordingSignalLog log{*world.bus};
};

TEST_F(DragResolverTest, MergeFiresTheSignalsInOrderAndReplacesBothUnits) {
    // With 3 as the highest level so far, the merged level-4 unit is a new record, which is what
    // brings the unlock window and SignalNewUnitLevel(4).
    world.profile->MaxUnitLevel = 3;
    auto dragged = world.PlaceUnit(3, 0);
    auto target = world.PlaceUnit(3, 4);

    world.dragResolver->ResolveDrag(dragged, target);

    auto merged = world.UnitAt(4);
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->Model->Level, 4);
    // The merge creates a new unit in the target's slot instead of raising one of the old two, so
    // neither old Id survives.
    EXPECT_NE(merged->Id, dragged->Id);
    EXPECT_NE(merged->Id, target->Id);
    EXPECT_FALSE(world.profile->Hangars[0]->IsBusy);
    ASSERT_EQ(world.profile->Units.size(), 1u);
    EXPECT_EQ(world.profile->Units[0], merged);
    // Experience is a running total: reaching level 2 at 100 does not subtract the 100.
    EXPECT_EQ(world.profile->Experience, 120);
    EXPECT_EQ(world.profile->MaxUnitLevel, 4);
    // The level-3 merge is worth 120: level 2 (100) is reached inside the merge.
    EXPECT_EQ(log.Lines, (std::vector<std::string>{
                             "SignalAddExperience(120)", "SignalWindowOpen(LevelUpWindow)", "SignalLevelUp(1)",
                             "SignalHangarAdd", "SignalHangarAdd", "SignalGetUnit(4)", "SignalHangarItemAdd(Merge,4)",
                             "SignalHangarItemRemove(0)", "SignalHangarItemRemoved",
                             "SignalWindowOpen(SignalUnlockedWindow)", "SignalNewUnitLevel(4)", "SignalMergeUnit"}));
}

// Two level-1 units give level 2, below the known maximum of 5, so no unlock is announced. The 20
// experience stays short of the 100 for level 2, so no level-up window or new hangars appear
// either.
TEST_F(DragResolverTest, MergeToAKnownLevelOpensNoWindow) {
    world.profile->MaxUnitLevel = 5;
    world.profile->Experience = 0;
    auto a = world.PlaceUnit(1, 1);
    auto b = world.PlaceUnit(1, 2);
    world.dragResolver->ResolveDrag(a, b);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"SignalAddExperience(20)", "SignalGetUnit(2)",
                                                   "SignalHangarItemAdd(Merge,2)", "SignalHangarItemRemove(1)",
                                                   "SignalHangarItemRemoved", "SignalMergeUnit"}));
}

// Levels 2 and 5 differ, and 6 is the top of the table with nothing to merge into, so both pairs
// change places instead.
TEST_F(DragResolverTest, UnitsThatCannotMergeSwap) {
    struct Case {
        const char* name;
        int32_t draggedLevel;
        int32_t targetLevel;
    };
    for (const Case c : {Case{"different levels", 2, 5}, Case{"both at the top", 6, 6}}) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world and log, so units and signals from the first pair cannot
        // affect the second.
        EconomyWorld w;
        w.AddEmptyHangars(6);
        w.InitializeServices();
        RecordingSignalLog l{*w.bus};
        RecordBoardSignals(l);
        auto dragged = w.PlaceUnit(c.draggedLevel, 1);
        auto target = w.PlaceUnit(c.targetLevel, 3);

        w.dragResolver->ResolveDrag(dragged, target);

        EXPECT_EQ(w.UnitAt(1), target);
        EXPECT_EQ(w.UnitAt(3), dragged);
        EXPECT_EQ(w.profile->Experience, 0);
        // Both slots stay occupied in a swap, so there are two additions and no removal signal.
        EXPECT_EQ(l.Lines, (std::vector<std::string>{"SignalHangarItemAdd(Swap,1)", "SignalHangarItemAdd(Swap,3)"}));
    }
}

TEST_F(DragResolverTest, DropsThatChangeNothing) {
    auto dragged = world.PlaceUnit(2, 0);
    auto onTrack = world.PlaceUnit(2, 1);
    // Both units are level 2 and would otherwise merge, so the track flag alone is what stops the
    // drag.
    onTrack->IsWorking = true;
    auto gone = world.unitFactory->Create(2);  // a unit that is on no hangar

    world.dragResolver->ResolveDrag(dragged, onTrack);
    world.dragResolver->ResolveDrag(dragged, dragged);
    world.dragResolver->ResolveDrag(dragged, nullptr);
    world.dragResolver->ResolveDrag(gone, dragged);
    world.dragResolver->ResolveDrag(dragged, gone);
    world.dragResolver->Remove(gone);
    // A unit on the track cannot be trashed; it stays in its slot and in the profile.
    world.dragResolver->Remove(onTrack);
    world.dragResolver->Use(gone);

    EXPECT_TRUE(log.Lines.empty());
    EXPECT_EQ(world.UnitAt(0), dragged);
    EXPECT_EQ(world.UnitAt(1), onTrack);
    // The unit called gone was created by the factory but never placed, so it was never part of
    // this count.
    EXPECT_EQ(world.profile->Units.size(), 2u);
}

TEST_F(DragResolverTest, MoveTrashAndRunway) {
    auto unit = world.PlaceUnit(1, 0);

    world.dragResolver->Move(0, 5);
    EXPECT_EQ(world.UnitAt(5), unit);
    EXPECT_FALSE(world.profile->Hangars[0]->IsBusy);
    // The new slot is announced before the old one is reported empty.
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"SignalHangarItemAdd(Add,5)", "SignalHangarItemRemove(0)",
                                                   "SignalHangarItemRemoved"}));

    // Runway: on the track, then off again.
    world.dragResolver->Use(unit);
    EXPECT_TRUE(unit->IsWorking);
    EXPECT_EQ(world.profile->WorkingUnits.Count(), 1);
    EXPECT_EQ(world.sounds->Sounds, std::vector<std::string>{"TrackUnit"});
    // The unit still occupies slot 5 while it is on the track, but the slot is locked against
    // dragging until the second Use.
    EXPECT_FALSE(world.dragResolver->CanBeDragged(5));
    world.dragResolver->Use(unit);
    EXPECT_FALSE(unit->IsWorking);
    EXPECT_EQ(world.profile->WorkingUnits.Count(), 0);
    EXPECT_TRUE(world.dragResolver->CanBeDragged(5));

    // Drops the lines recorded so far, so that the check below sees only what Remove fires.
    log.Clear();
    world.dragResolver->Remove(unit);
    EXPECT_TRUE(world.profile->Units.empty());
    EXPECT_FALSE(world.profile->Hangars[5]->IsBusy);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"SignalHangarItemRemove(5)", "SignalHangarItemRemoved"}));
}

TEST_F(DragResolverTest, CanBeDraggedReadsTheSlot) {
    world.PlaceUnit(1, 0);
    world.boxManager->AddBoxQueue(*world.profile, 1, BoxType::Store);  // lands in slot 1
    EXPECT_TRUE(world.dragResolver->CanBeDragged(0));
    // A box fills its slot but cannot be dragged, and the empty slot 2 below gives false as well.
    EXPECT_FALSE(world.dragResolver->CanBeDragged(1));
    EXPECT_FALSE(world.dragResolver->CanBeDragged(2));
}

TEST_F(DragResolverTest, MergeThatFreesASlotPlacesTheQueuedBoxBeforeTheMergeSignal) {
    // Fills all six slots: level 1 in slots 0 and 1, level 3 in the rest. With no free slot, the
    // box added next has to wait in the queue.
    for (int slot = 0; slot < 6; ++slot) world.PlaceUnit(slot < 2 ? 1 : 3, slot);
    world.boxManager->AddBoxQueue(*world.profile, 2, BoxType::Store);
    ASSERT_EQ(world.profile->BoxesQueue.Count(), 1);
    log.Clear();

    // Merging slot 0 into slot 1 frees slot 0. Two level-1 units are worth only 20 experience, so
    // no level-up adds slots and the box can only land there.
    world.dragResolver->ResolveDrag(world.UnitAt(0), world.UnitAt(1));

    EXPECT_TRUE(world.profile->BoxesQueue.Empty());
    EXPECT_EQ(world.profile->Hangars[0]->GetItem()->Type(), ItemType::Box);
    const auto removed = std::find(log.Lines.begin(), log.Lines.end(), "SignalHangarItemRemoved");
    const auto boxAdd = std::find(log.Lines.begin(), log.Lines.end(), "SignalHangarItemAdd(Add,0)");
    // Both iterators point into the same vector, so the smaller one is the earlier signal: the
    // slot is reported free before the box takes it.
    EXPECT_LT(removed, boxAdd);
    EXPECT_EQ(log.Lines.back(), "SignalMergeUnit");
}

TEST(UpgradeManagerTest, IsUpgradableNeedsOneLevelBelowTheTopAndNeitherUnitOnTheTrack) {
    struct Case {
        const char* name;
        int32_t levelA;
        int32_t levelB;
        bool aOnTrack;
        bool bOnTrack;
        bool upgradable;
    };
    const Case cases[] = {
        {"same level", 2, 2, false, false, true},
        {"first on the track", 2, 2, true, false, false},
        {"second on the track", 2, 2, false, true, false},
        {"both on the track", 2, 2, true, true, false},
        {"different levels", 2, 3, false, false, false},
        {"top level", 6, 6, false, false, false},
    };
    // One world serves all cases because the units are created anew each time and never placed on
    // its board.
    EconomyWorld world;
    for (const Case& c : cases) {
        auto a = world.unitFactory->Create(c.levelA);
        auto b = world.unitFactory->Create(c.levelB);
        a->IsWorking = c.aOnTrack;
        b->IsWorking = c.bOnTrack;
        EXPECT_EQ(world.upgradeManager->IsUpgradable(*a, *b), c.upgradable) << c.name;
    }
}

TEST(UpgradeManagerTest, UpgradeLevelBoxStaysWithinTheTable) {
    EconomyWorld world;
    Box box(Uid::Empty, 5, BoxType::Store);
    world.upgradeManager->UpgradeLevelBox(box, 2);
    // Level 5 plus 2 would be 7, past the top level 6. The box keeps 5 instead of being cut to 6,
    // while the step of 1 below reaches 6 and is accepted.
    EXPECT_EQ(box.UnitModelId, 5);
    world.upgradeManager->UpgradeLevelBox(box, 1);
    EXPECT_EQ(box.UnitModelId, 6);
}

}  // namespace
}  // namespace tindrel::testing
