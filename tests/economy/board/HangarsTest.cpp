#include <gtest/gtest.h>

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

    void SetExtra(const std::string& add) {
        world.Parameter(EParameterType::AdditionalHangars).ReplaceAdd(BigDecimal::Parse(add));
        world.additionalHangars->SetAdditionalHangars(
            static_cast<int32_t>(world.Parameter(EParameterType::AdditionalHangars).add()->Value));
    }

    EconomyWorld world;
    RecordingSignalLog log{*world.bus};
};

TEST_F(HangarsTest, ExtraSlotsAreTheWholePartAndStopAtTheMaximum) {
    world.AddEmptyHangars(6);
    SetExtra("2.9");
    EXPECT_EQ(world.profile->Hangars.size(), 8u);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"SignalHangarAdd", "SignalHangarAdd"}));
    SetExtra("9");
    EXPECT_EQ(world.profile->Hangars.size(), 10u);
    EXPECT_FALSE(world.hangars->CanAdd(*world.profile));
}

TEST_F(HangarsTest, ShrinkingRemovesFreeSlotsAndMovesItemsForward) {
    world.AddEmptyHangars(8);
    std::vector<std::shared_ptr<Unit>> units(8);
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
    auto last = world.UnitAt(7);
    SetExtra("0");
    EXPECT_EQ(world.profile->Hangars.size(), 8u);
    EXPECT_TRUE(world.additionalHangars->IsWaiting());

    // Merging 3 onto 5 frees slot 3: the last slot's unit moves there.
    world.dragResolver->ResolveDrag(world.UnitAt(3), world.UnitAt(5));
    EXPECT_EQ(world.profile->Hangars.size(), 7u);
    EXPECT_EQ(world.UnitAt(3), last);
    EXPECT_TRUE(world.additionalHangars->IsWaiting());

    world.dragResolver->Remove(world.UnitAt(0));
    EXPECT_EQ(world.profile->Hangars.size(), 6u);
    EXPECT_FALSE(world.additionalHangars->IsWaiting());
    EXPECT_EQ(world.profile->Units.size(), 6u);
}

TEST_F(HangarsTest, SlotOperations) {
    world.AddEmptyHangars(6);
    auto unit = world.PlaceUnit(1, 4);
    world.hangars->Swap(*world.profile, 4, 4);
    EXPECT_TRUE(log.Lines.empty());
    EXPECT_EQ(world.hangars->GetIndex(*world.profile, *unit), 4);
    for (int slot = 0; slot < 6; ++slot) {
        if (slot != 4) world.PlaceUnit(1, slot);
    }
    EXPECT_EQ(world.hangars->GetFree(*world.profile), -1);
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
    other.AddEmptyHangars(9);
    other.bus->Fire(SignalAddExperience(150));
    EXPECT_EQ(other.profile->Hangars.size(), 9u);
}

}  // namespace
}  // namespace tindrel::testing
