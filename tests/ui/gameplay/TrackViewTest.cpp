/*
 * Drives a CurveTrackBehavior by firing signals on a bus and running frames, then reads back its
 * views, finish line and coin effects. The fixture builds the track over a small written sprite
 * catalogue and a scheduler that moves only when a test updates it. Unit signals change the list
 * of views, while profit signals take effects from a pool, each with a timer that returns it. The
 * last test does without the fixture and lets the container put the track on its canvas.
 */
#include "ui/gameplay/track/TrackView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "tests/support/economy/EconomyFakes.h"
#include "foundation/content/economy/SpriteUnitsDatabase.h"
#include "foundation/items/Unit.h"
#include "foundation/numbers/SIUtils.h"
#include "foundation/signals/SignalTrackUnit.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Scheduler.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "tests/support/ui/EffectsRig.h"
#include "tests/support/ui/StageRig.h"
#include "ui/framework/effects/CoinsGainFxPool.h"

namespace tindrel {
namespace {

// Both ways to a unit's picture are covered: unit_1_top is not in the catalogue the fixture
// writes, so level 1 falls back to units/cat_1, while level 2 names units/cat_2, which is there.
// No other level has a row.
constexpr const char* SpriteRows = R"({"Sprites": [
  {"Index": 0, "Level": 1, "Sprite": "unit_1", "SpriteTop": "unit_1_top",
   "TrailColor": {"ColorKeys": [{"Color": {"r": 1, "g": 0.5, "b": 0, "a": 1}, "Time": 0}]}},
  {"Index": 1, "Level": 2, "Sprite": "unit_2", "SpriteTop": "units/cat_2", "TrailColor": {"ColorKeys": []}}]})";

struct TrackFixture : ::testing::Test {
    TrackFixture() {
        // Written before the stage is built over the same root, so the catalogue is in place
        // whenever the stage reads it.
        rig.Content.Write("art/sprites.json", R"({"sprites": {"units/cat_1": {"shape": "ellipse", "fill": "#FFFFFF"},
                                                              "units/cat_2": {"shape": "ellipse", "fill": "#FFFFFF"}}})");
        rig.Stage = std::make_shared<UiStage>(rig.Content.Root(), nullptr);
        rig.Canvases = std::make_shared<SceneCanvases>(rig.Stage);
        bus->DeclareSignal<SignalTrackUnit>();
        bus->DeclareSignal<SignalItemProfit>();
        bus->DeclareSignal<SignalLocationSettings>();
        testing::InstallGameEffects(rig);
        pool = rig.Container.Resolve<CoinsGainFxPool>();
        track = std::make_unique<CurveTrackBehavior>(rig.Stage, rig.Canvases, bus, sounds,
                                                     SpriteUnitsDatabase::ReadJson(SpriteRows), scheduler, pool);
        track->Initialize();
    }

    // Each call makes a new unit, so two calls with one uid give different objects with equal ids.
    // The removal test relies on that.
    std::shared_ptr<WorkingUnit> MakeUnit(int uid, int level, float progress = 0.0f, bool boosted = false) {
        auto model = std::make_shared<ItemVo>();
        model->Level = level;
        return std::make_shared<WorkingUnit>(std::make_shared<Unit>(Uid(uid), model, boosted), progress);
    }

    // The scheduler goes first, so timers due in this frame have run before the track places its
    // units. Progress is not advanced here: a test sets it by hand.
    void Frame(float seconds = 1.0f / 60.0f) {
        scheduler->Update(seconds, seconds);
        track->LateTick();
    }

    // Members are destroyed in reverse order, so the track goes first, while the pool, scheduler,
    // sounds, bus and stage it was given still live.
    testing::StageRig rig;
    std::shared_ptr<di::SignalBus> bus = std::make_shared<di::SignalBus>();
    std::shared_ptr<testing::RecordingSounds> sounds = std::make_shared<testing::RecordingSounds>();
    std::shared_ptr<rx::Scheduler> scheduler = std::make_shared<rx::Scheduler>();
    std::shared_ptr<CoinsGainFxPool> pool;
    std::unique_ptr<CurveTrackBehavior> track;
};

TEST_F(TrackFixture, UnitsEnteringAndLeavingMakeAndDropTheirSpritesInArrivalOrder) {
    auto a = MakeUnit(1, 1), b = MakeUnit(2, 2), c = MakeUnit(3, 1);
    for (const auto& unit : {a, b, c}) bus->Fire(SignalTrackUnit(unit, TrackActionType::Add));
    ui::Node& parent = *track->Units().front()->Node().Parent();
    ASSERT_EQ(parent.ChildCount(), 3u);
    EXPECT_EQ(track->Units()[0]->WorkingUnit(), a);
    EXPECT_EQ(track->Units()[1]->WorkingUnit(), b);
    // The row's top sprite where the catalogue has it, the level's cat where it does not.
    EXPECT_EQ(track->Units()[0]->Image().Sprite, "units/cat_1");
    EXPECT_EQ(track->Units()[1]->Image().Sprite, "units/cat_2");
    EXPECT_EQ(track->FireworkPlays(), 3);

    // A copy with the same uid removes the view; an unknown unit and a None change nothing.
    bus->Fire(SignalTrackUnit(MakeUnit(2, 2), TrackActionType::Remove));
    bus->Fire(SignalTrackUnit(MakeUnit(9, 1), TrackActionType::Remove));
    bus->Fire(SignalTrackUnit(a, TrackActionType::None));
    // Of uids 1, 2 and 3 the middle one is gone, so c moves from index 2 to 1 and the order of
    // arrival holds.
    ASSERT_EQ(track->Units().size(), 2u);
    EXPECT_EQ(track->Units()[0]->WorkingUnit(), a);
    EXPECT_EQ(track->Units()[1]->WorkingUnit(), c);
    EXPECT_EQ(parent.ChildCount(), 2u);
    EXPECT_EQ(track->FireworkPlays(), 3);
}

TEST_F(TrackFixture, AHandlerMeetingABadSignalLogsAndSkips) {
    EXPECT_NO_THROW(bus->Fire(SignalTrackUnit(nullptr, TrackActionType::Add)));
    EXPECT_NO_THROW(bus->Fire(SignalTrackUnit(MakeUnit(1, 1), static_cast<TrackActionType>(7))));
    // A level without a sprite row still gets a view, drawn as its level's cat.
    EXPECT_NO_THROW(bus->Fire(SignalTrackUnit(MakeUnit(2, 5), TrackActionType::Add)));
    ASSERT_EQ(track->Units().size(), 1u);
    EXPECT_EQ(track->Units()[0]->Image().Sprite, "units/cat_5");
}

TEST_F(TrackFixture, AUnitSitsOnThePathAtItsProgressAndFacesItsMotion) {
    auto unit = MakeUnit(1, 1, 0.25f);
    bus->Fire(SignalTrackUnit(unit, TrackActionType::Add));
    const auto& view = *track->Units().front();
    const ui::BezierPath& path = track->Path();
    // The first step keeps the progress the unit arrived with, so it checks the place alone; from
    // 0.3 on there is motion to face. 1.05 lies past the end of the path, and the expected point
    // takes it through StandardizeUnit like the rest.
    for (float progress : {0.25f, 0.3f, 0.6f, 0.95f, 1.05f}) {
        const ui::Vector2 before = view.Node().Transform().AnchoredPosition;
        unit->Progress = progress;
        Frame();
        const ui::Vector3 expected =
            path.EvaluatePositionAtUnit(path.StandardizeUnit(progress, ui::PathUnits::Normalized),
                                        ui::PathUnits::Normalized);
        const ui::Vector2 at = view.Node().Transform().AnchoredPosition;
        EXPECT_NEAR(at.x, expected.x, 1e-3f) << progress;
        EXPECT_NEAR(at.y, expected.y, 1e-3f) << progress;
        if (progress == 0.25f) continue;
        // Turned by its motion, less the quarter turn of a sprite drawn facing up.
        const float motion = std::atan2(at.y - before.y, at.x - before.x) * 57.29578f;
        // In degrees: motion straight right is 0 and gives -90, straight up is 90 and gives 0. The
        // numbers are compared without wrapping, so a motion of -135 has to read -225, not 135.
        EXPECT_NEAR(view.Node().Transform().Rotation, motion - 90.0f, 1e-3f) << progress;
    }
    // A small step faces the path's own direction there.
    unit->Progress = 0.5f;
    // Jumps back from 1.05 first, so that the next frame measures just the step from 0.5 to
    // 0.5005.
    Frame();
    unit->Progress = 0.5005f;
    Frame();
    const float along = path.EvaluateOrientationAtUnit(0.5f, ui::PathUnits::Normalized);
    // The remainder folds whole turns away: a difference of 359.5 becomes -0.5 and passes.
    const float diff = std::remainder(view.Node().Transform().Rotation + 90.0f - along, 360.0f);
    EXPECT_NEAR(diff, 0.0f, 1.0f);
}

TEST_F(TrackFixture, ABoostSwitchesTheTrailAtOnce) {
    auto unit = MakeUnit(1, 1, 0.0f, true);
    bus->Fire(SignalTrackUnit(unit, TrackActionType::Add));
    const auto& view = *track->Units().front();
    EXPECT_TRUE(view.Trails().ActiveSelf());
    EXPECT_FALSE(view.LowTrail().ActiveSelf());
    // No frame runs after this, so the view has to answer the value's change itself, not wait for
    // a LateTick.
    unit->Unit->IsBoosted.SetValue(false);
    EXPECT_FALSE(view.Trails().ActiveSelf());
    EXPECT_TRUE(view.LowTrail().ActiveSelf());
}

TEST_F(TrackFixture, TwoLapsShowTwoEffectsWithTheirSoundAndEachTimerReturnsItsOwn) {
    bus->Fire(SignalItemProfit(mpz_class(2500000), false));
    // The clock decides which effect ends. The first starts at 0 and the second at 0.5. At 1.1 the
    // first is over, while the second is 0.6 old and still showing; at 1.6 the second is 1.1 old
    // and over as well.
    Frame(0.5f);
    bus->Fire(SignalItemProfit(mpz_class(20), true));
    EXPECT_EQ(sounds->Sounds, (std::vector<std::string>{"Earning", "Earning"}));
    EXPECT_EQ(track->Finish().Plays(), 2);
    EXPECT_EQ(pool->NumActive(), 2u);
    EXPECT_EQ(track->QueuedCoinTimers(), 2u);
    ASSERT_EQ(track->Root().Find("CoinsGainFx")->ChildCount(), 2u);
    EXPECT_EQ(track->Root().Find("CoinsGainFx")->Child(0).GetComponent<ui::Text>()->Value,
              SIUtils::GetValueWithSuffix(mpz_class(2500000)));
    EXPECT_NE(track->Root().Find("CoinsGainFx")->Child(0).GetComponent<ui::Text>()->Value, "2500000");
    // Shown over the finish line.
    ui::Node& first = track->Root().Find("CoinsGainFx")->Child(0);
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_NEAR(first.WorldPosition().x, track->Finish().Node().WorldPosition().x, 1e-3f);
    EXPECT_NEAR(first.WorldPosition().y, track->Finish().Node().WorldPosition().y, 1e-3f);
    Frame(0.6f);  // the first effect's clip is over
    EXPECT_EQ(pool->NumActive(), 1u);
    EXPECT_EQ(track->QueuedCoinTimers(), 1u);
    EXPECT_FALSE(first.ActiveSelf());
    Frame(0.5f);
    EXPECT_EQ(pool->NumActive(), 0u);
    EXPECT_EQ(track->QueuedCoinTimers(), 0u);
    // The pool hands out the views it made at the start: none is made for a lap.
    bus->Fire(SignalItemProfit(mpz_class(1), false));
    EXPECT_EQ(pool->NumTotal(), static_cast<std::size_t>(CoinsGainFxPool::InitialSize));
}

TEST_F(TrackFixture, DisposingTheTrackWithQueuedEffectsEndsTheirTimers) {
    bus->Fire(SignalItemProfit(mpz_class(10), false));
    bus->Fire(SignalItemProfit(mpz_class(20), false));
    // Other work may be waiting on the scheduler too, so the checks below count down from this
    // number instead of expecting none.
    const std::size_t pending = scheduler->PendingCount();
    ASSERT_GE(pending, 2u);
    track->Dispose();
    EXPECT_EQ(scheduler->PendingCount(), pending - 2);
    // With the view gone, the timers' time passing touches nothing.
    track.reset();
    // Two seconds are past the end of both clips, so a timer left behind would fire here.
    scheduler->Update(2.0f, 2.0f);
    EXPECT_EQ(scheduler->PendingCount(), pending - 2);
}

TEST_F(TrackFixture, TheFinishTakesTheLocationsColour) {
    SignalLocationSettings signal;
    signal.LocationStyleVo.FinishColor = {0.2f, 0.4f, 0.6f, 1.0f};
    bus->Fire(signal);
    const ui::Color color = track->Finish().Sprite().TintColor;
    EXPECT_FLOAT_EQ(color.g, 0.4f);
    EXPECT_FLOAT_EQ(color.b, 0.6f);
}

TEST(TrackInstall, TheSceneContainerMakesTheTrackOnACanvasBelowTheUi) {
    testing::StageRig rig;
    rig.Container.Bind<ISoundsPoolManager>().To<testing::RecordingSounds>().AsSingle();
    rig.Container.Bind<SpriteUnitsDatabase>().FromInstance(SpriteUnitsDatabase::ReadJson(SpriteRows));
    rig.Container.Bind<rx::Scheduler>().AsSingle();
    rig.Container.Resolve<di::SignalBus>()->DeclareSignal<SignalTrackUnit>();
    rig.Container.Resolve<di::SignalBus>()->DeclareSignal<SignalItemProfit>();
    rig.Container.Resolve<di::SignalBus>()->DeclareSignal<SignalLocationSettings>();
    testing::InstallGameEffects(rig);
    InstallTrackView(rig.Container);
    // The test never asks for the track itself, so the canvas and its Finish node come from
    // installing and starting alone.
    rig.Container.Start();
    ASSERT_TRUE(rig.Canvases->Has(CurveTrackBehavior::CanvasKey));
    EXPECT_NE(rig.Canvases->Canvas(CurveTrackBehavior::CanvasKey).Find("Track/Finish"), nullptr);
}

}  // namespace
}  // namespace tindrel
