/*
 * Follows boxes from queue to slot to unit: AddBoxQueue puts a box in the profile's queue, a free
 * slot takes the oldest one, and using that slot replaces the box with its unit. The profile is
 * the shared state, with BoxesQueue for waiting boxes and Boxes for placed ones. Other tests cover
 * the drop roll, the timed opening, the conditions for an airdrop and the chest reward range.
 * Tests script the random rolls and move time with world.Frame.
 */
#include <gtest/gtest.h>

#include "economy/board/DragResolver.h"
#include "economy/boxes/AirdropManager.h"
#include "economy/boxes/BoxManager.h"
#include "economy/boxes/BoxsService.h"
#include "economy/boxes/ChestService.h"
#include "foundation/content/economy/BoxesChances.h"
#include "foundation/content/economy/BoxesSettings.h"
#include "foundation/content/economy/ChestsDatabase.h"
#include "foundation/content/settings/GameSettingsDatabase.h"
#include "foundation/items/Unit.h"
#include "foundation/signals/SignalHangarUse.h"
#include "foundation/storage/ISettingsService.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/economy/EconomyWorld.h"

namespace tindrel::testing {
namespace {

class BoxesTest : public ::testing::Test {
protected:
    // The six slots exist before the services start, so a queued box finds room at once. Recording
    // begins last, which keeps startup signals out of the log.
    void SetUp() override {
        world.AddEmptyHangars(6);
        world.InitializeServices();
        RecordBoardSignals(log);
    }

    EconomyWorld world;
    RecordingSignalLog log{*world.bus};
};

TEST(DropRuleTest, TheRollPicksTheLevelBelowTheHighest) {
    struct Case {
        int32_t highLevel;
        float roll;
        int32_t expected;
    };
    // The numbers fit a base of 4 from the {7, 4} row plus the high level: a roll of 0.15, or
    // exactly 0.2, gives 4 + 2 = 6, and 0.5 stays at 4. With a high level of 3 the sum would be 7,
    // the player's own maximum, and the result is 4 even for a roll of 0.1.
    for (const Case c : {Case{2, 0.15f, 6}, Case{2, 0.5f, 4}, Case{2, 0.2f, 6}, Case{3, 0.1f, 4}}) {
        SCOPED_TRACE(std::to_string(c.highLevel) + " " + std::to_string(c.roll));
        EconomyWorld world;
        world.boxesSettings->Boxes = {{7, 4}};
        world.boxesChances->Boxes = {{BoxType::Simple, 0.8f, 0.2f, 0, c.highLevel}};
        world.profile->MaxUnitLevel = 7;
        world.random->Values({c.roll});
        EXPECT_EQ(world.boxManager->GetDropModelId(*world.profile, BoxType::Simple), c.expected);
    }
}

TEST(DropRuleTest, QueueingByTypeGivesBackTheQueuedBoxWithTheDroppedModel) {
    EconomyWorld world;
    world.boxesSettings->Boxes = {{7, 4}};
    world.boxesChances->Boxes = {{BoxType::Simple, 0.8f, 0.2f, 0, 2}};
    world.profile->MaxUnitLevel = 7;
    world.random->Values({0.1f});
    IBoxManager& boxManager = *world.boxManager;

    // No slots were added to this world, so the box has nowhere to go and stays in the queue. The
    // roll of 0.1 is under 0.2, which gives model 6 as in the test above.
    auto box = boxManager.AddBoxQueue(*world.profile, BoxType::Simple);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->UnitModelId, 6);
    EXPECT_EQ(box->BoxType, BoxType::Simple);
    ASSERT_EQ(world.profile->BoxesQueue.Count(), 1);
    EXPECT_EQ(world.profile->BoxesQueue[0], box);
}

TEST_F(BoxesTest, AFullBoardKeepsBoxesQueuedAndEachFreedSlotTakesTheNext) {
    for (int slot = 0; slot < 6; ++slot) world.PlaceUnit(1, slot);
    auto first = world.boxManager->AddBoxQueue(*world.profile, 1, BoxType::Store);
    auto second = world.boxManager->AddBoxQueue(*world.profile, 2, BoxType::Store);
    auto third = world.boxManager->AddBoxQueue(*world.profile, 3, BoxType::Store);
    EXPECT_EQ(world.profile->BoxesQueue.Count(), 3);

    // Slot 4 is freed before slot 1, yet the boxes go out in the order they were queued.
    world.dragResolver->Remove(world.UnitAt(4));
    EXPECT_EQ(world.profile->Hangars[4]->GetItem(), first);
    world.dragResolver->Remove(world.UnitAt(1));
    EXPECT_EQ(world.profile->Hangars[1]->GetItem(), second);
    EXPECT_EQ(world.profile->BoxesQueue.Count(), 1);
    EXPECT_EQ(world.profile->BoxesQueue[0], third);
    EXPECT_EQ(world.profile->Boxes.size(), 2u);
}

TEST(BoxesStartTest, BoxesQueuedInTheSavedGameArePlacedInFreeSlotsAtStart) {
    EconomyWorld world;
    world.AddEmptyHangars(6);
    for (int slot = 0; slot < 5; ++slot) world.PlaceUnit(1, slot);
    // As the profile comes back from the save: queued, not yet placed.
    auto bought = std::make_shared<Box>(Uid(900), 3, BoxType::Store);
    auto next = std::make_shared<Box>(Uid(901), 2, BoxType::Store);
    // The queue must be filled before InitializeServices, since the placing under test happens
    // during that call. Only slot 5 is free, so the first box takes it and the second keeps
    // waiting.
    world.profile->BoxesQueue.Add(bought);
    world.profile->BoxesQueue.Add(next);
    world.InitializeServices();
    EXPECT_EQ(world.profile->Hangars[5]->GetItem(), bought);
    ASSERT_EQ(world.profile->BoxesQueue.Count(), 1);
    EXPECT_EQ(world.profile->BoxesQueue[0], next);
}

TEST_F(BoxesTest, OpeningABoxLeavesItsUnitInTheSameSlot) {
    for (int slot = 0; slot < 5; ++slot) world.PlaceUnit(1, slot);
    auto box = world.boxManager->AddBoxQueue(*world.profile, 3, BoxType::Store);
    ASSERT_EQ(world.profile->Hangars[5]->GetItem(), box);
    // Drops the signals from placing the box, so that the log shows only what opening it sends.
    log.Clear();

    world.profile->Hangars[5]->Use();

    EXPECT_EQ(world.UnitAt(5)->Model->Level, 3);
    EXPECT_TRUE(world.profile->Boxes.empty());
    EXPECT_EQ(world.profile->Units.size(), 6u);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"SignalGetUnit(3)", "SignalHangarItemAdd(Add,5)"}));
}

TEST_F(BoxesTest, ABoxOfAnUnknownModelStaysWhereItIs) {
    auto box = world.boxManager->AddBoxQueue(*world.profile, 99, BoxType::Store);
    ASSERT_EQ(world.profile->Hangars[0]->GetItem(), box);
    // Queueing accepted model 99; the failure comes only when the box is opened. The box must
    // still be in place afterwards, or the player would lose it without getting a unit.
    EXPECT_ANY_THROW(world.profile->Hangars[0]->Use());
    EXPECT_EQ(world.profile->Hangars[0]->GetItem(), box);
    EXPECT_EQ(world.profile->Boxes.size(), 1u);
    EXPECT_TRUE(world.profile->Units.empty());
}

TEST_F(BoxesTest, AutomaticOpeningFollowsTheTimersAndTheWindowOnTop) {
    // Delay 5 s, interval 30 s, shift 0.5: passes at 5, 45, 75, ...
    RecordingSignalLog used{*world.bus};
    used.Record<SignalHangarUse>("SignalHangarUse", [](const SignalHangarUse& s) { return std::to_string(s.Index); });
    world.boxManager->AddBoxQueue(*world.profile, 1, BoxType::Store);
    world.boxManager->AddBoxQueue(*world.profile, 1, BoxType::Store);
    for (int i = 0; i < 5; ++i) world.Frame(1.0f);
    EXPECT_EQ(used.Lines, (std::vector<std::string>{"SignalHangarUse(0)", "SignalHangarUse(1)"}));
    world.windowState->Name = "ShopWindow";
    // This runs from 5 s to 50 s, across the pass at 45 s, which signals nothing because another
    // window is on top.
    for (int i = 0; i < 45; ++i) world.Frame(1.0f);
    EXPECT_EQ(used.Lines.size(), 2u);
    world.windowState->Name = WindowState::GameplayHud;
    // From 50 s to 80 s only the pass at 75 s falls due, so both slots are signalled once more.
    for (int i = 0; i < 30; ++i) world.Frame(1.0f);
    EXPECT_EQ(used.Lines, (std::vector<std::string>{"SignalHangarUse(0)", "SignalHangarUse(1)", "SignalHangarUse(0)",
                                                    "SignalHangarUse(1)"}));
}

// Hands out the same SettingsVo on each call, so a test can flip a flag after the manager was
// built and still reach the object the service returns. Nothing is stored.
class FixedSettings final : public ISettingsService {
public:
    std::shared_ptr<SettingsVo> GetSetting() override { return Setting; }
    void Save() override {}
    void Load() override {}
    void SetDefault() override {}
    std::shared_ptr<SettingsVo> Setting = std::make_shared<SettingsVo>();
};

TEST_F(BoxesTest, AirdropNeedsTheTutorialTheSettingAndAnEmptyQueue) {
    auto settings = std::make_shared<FixedSettings>();
    auto tutorial = std::make_shared<FixedTutorial>();
    AirdropManager airdrop(world.gameSettings, settings, world.boxsService, world.boxManager, tutorial, world.profile,
                           world.scheduler);
    airdrop.Initialize();
    for (int i = 0; i < 4; ++i) world.Frame(1.0f);  // leaves the opening pass at 5 s alone

    // The board is empty here, so a drop would be placed and show up in Boxes.
    settings->Setting->DropBoxes = false;
    airdrop.OnAirDrop();
    EXPECT_TRUE(world.profile->Boxes.empty());
    settings->Setting->DropBoxes = true;
    tutorial->Complete = false;
    airdrop.OnAirDrop();
    EXPECT_TRUE(world.profile->Boxes.empty());
    tutorial->Complete = true;

    // A full board holds a bought box in the queue: no drop joins it.
    for (int slot = 0; slot < 6; ++slot) world.PlaceUnit(1, slot);
    auto bought = world.boxManager->AddBoxQueue(*world.profile, 2, BoxType::Store);
    airdrop.OnAirDrop();
    ASSERT_EQ(world.profile->BoxesQueue.Count(), 1);
    EXPECT_TRUE(world.profile->Boxes.empty());
    world.dragResolver->Remove(world.UnitAt(3));  // the queued box takes the freed slot
    ASSERT_TRUE(world.profile->BoxesQueue.Empty());

    // Frees a second slot, as the bought box took slot 3; the drop can then be placed instead of
    // queued.
    world.dragResolver->Remove(world.UnitAt(4));
    world.random->Values({0.9f});
    airdrop.OnAirDrop();
    ASSERT_EQ(world.profile->Boxes.size(), 2u);
    EXPECT_EQ(world.profile->Boxes[0], bought);
    EXPECT_EQ(world.profile->Boxes[1]->BoxType, BoxType::Simple);
    EXPECT_EQ(world.profile->Boxes[1]->UnitModelId, 1);
    EXPECT_EQ(world.profile->Hangars[4]->GetItem(), world.profile->Boxes[1]);
    airdrop.Dispose();
}

class FixedChests final : public IChestsDatabase {
public:
    const MergeChestConfig& Config() const override { return _config; }
    void SetConfig(const MergeChestConfig& config) override { _config = config; }

private:
    MergeChestConfig _config;
};

TEST(ChestServiceTest, RangeGrowsWithTheLevel) {
    auto chests = std::make_shared<FixedChests>();
    MergeChestConfig config;
    config.LowerBound = 10;
    config.UpperBound = 20;
    config.Multiplier = 1.5f;
    chests->SetConfig(config);
    ChestService service(chests);
    service.Initialize();
    // Both bounds scale with the multiplier and the level: 10 * 1.5 * 3 = 45 and 20 * 1.5 * 3 =
    // 90.
    const ChestVo chest = service.GetByLevel(3);
    EXPECT_EQ(chest.Level, 3);
    EXPECT_EQ(chest.RewardLowerBound, 45);
    EXPECT_EQ(chest.RewardUpperBound, 90);
}

}  // namespace
}  // namespace tindrel::testing
