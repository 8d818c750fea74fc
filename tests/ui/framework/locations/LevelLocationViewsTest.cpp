/*
 * Drives a level location's item view and the vertical scroll view over two small inline screens,
 * with time moved by hand. The fixture registers the screens with the rig, a test instantiates the
 * one it needs, and Frame then moves the stage's tweens and the shared scheduler on together. The
 * item tests compare the locked and the reached look, set at once or through the opening
 * animation; the scroll test interrupts one timed scroll with another. Results depend on the
 * number of Frame calls and not on real time.
 */
#include "ui/framework/locations/LevelLocationViews.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/rx/Scheduler.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/screens/ViewBinder.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "tests/support/ui/StageRig.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel {
namespace {

constexpr const char* ItemScreen = R"({"root": {"name": "Item", "rect": {"sizeDelta": [720, 420]}, "children": [
  {"name": "Path", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
  {"name": "Island", "rect": {"sizeDelta": [240, 170]},
   "widgets": [{"type": "image"}, {"type": "button"}, {"type": "element", "name": "Island", "kind": "select"}],
   "children": [
     {"name": "Castle", "rect": {"sizeDelta": [70, 70]}, "widgets": [{"type": "image"}]},
     {"name": "Notification", "active": false, "rect": {"sizeDelta": [50, 50]}, "widgets": [{"type": "image"}]},
     {"name": "Name", "rect": {"sizeDelta": [200, 40]}, "widgets": [{"type": "text", "value": ""}]}]},
  {"name": "Chest", "rect": {"sizeDelta": [80, 80]},
   "widgets": [{"type": "image"}, {"type": "button"}, {"type": "element", "name": "Chest", "kind": "select"}]}]}})";

// The viewport takes the root's height of 1000 and the content is 5000 high, so there are 4000
// units to scroll; with content no taller than the viewport a normalized position would have no
// travel to measure.
constexpr const char* ScrollScreen = R"({"root": {"name": "Scroll", "rect": {"sizeDelta": [720, 1000]},
  "widgets": [{"type": "scrollRect", "content": "Viewport/Content", "viewport": "Viewport", "vertical": true}],
  "children": [{"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                              "sizeDelta": [0, 5000]}}]}]}})";

struct LocationViews : ::testing::Test {
    LocationViews() {
        rig.Content.WriteScreen("Item", ItemScreen);
        rig.Content.WriteScreen("Scroll", ScrollScreen);
    }

    // A frame of the tweens and the timers together.
    void Frame(float seconds = 1.0f / 60.0f) {
        rig.Stage->Tweens().Update(seconds, seconds);
        scheduler->Update(seconds, seconds);
    }

    testing::StageRig rig;
    std::shared_ptr<rx::Scheduler> scheduler = std::make_shared<rx::Scheduler>();
};

TEST_F(LocationViews, TheReachedLookHidesTheCastleAndTheGreyAndTheLockedLookShowsThem) {
    LevelLocationItemView item(rig.Stage->Screens().Instantiate("Item"), rig.Stage, scheduler);
    item.SetLocationActive(false);
    EXPECT_TRUE(item.IsCastleShown());
    EXPECT_EQ(item.IslandEffectFactor(), 1.0f);
    EXPECT_EQ(item.ChestEffectFactor(), 1.0f);
    item.SetLocationActive(true);
    EXPECT_FALSE(item.IsCastleShown());
    EXPECT_EQ(item.IslandEffectFactor(), 0.0f);
    EXPECT_EQ(item.ChestEffectFactor(), 0.0f);
}

TEST_F(LocationViews, TheOpeningFadesTheLockedLookAndEndsWithTheChestGoneAfterOneAndAHalfSeconds) {
    LevelLocationItemView item(rig.Stage->Screens().Instantiate("Item"), rig.Stage, scheduler);
    item.SetLocationActive(false);
    int completed = 0;
    item.SetLocationActiveAnimation([&] { ++completed; });

    for (int frame = 0; frame < 60; ++frame) Frame();
    EXPECT_EQ(completed, 0);
    EXPECT_GT(item.IslandEffectFactor(), 0.0f);
    EXPECT_LT(item.IslandEffectFactor(), 1.0f) << "half way through";
    EXPECT_TRUE(item.IsChestShown());

    for (int frame = 0; frame < 32; ++frame) Frame();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(item.IslandEffectFactor(), 0.0f);
    EXPECT_EQ(item.ChestEffectFactor(), 0.0f);
    EXPECT_FALSE(item.IsCastleShown()) << "faded to transparent";
    EXPECT_FALSE(item.IsChestShown());
    EXPECT_FALSE(item.HasClickTransition());
}

TEST_F(LocationViews, ASecondScrollStopsTheFirstWhereItIsAndRunsFromThere) {
    auto root = rig.Stage->Screens().Instantiate("Scroll", &rig.Canvases->Canvas(0));
    auto& scrollRect = ui::ViewBinder(*root, "Scroll").Get<ui::ScrollRect>("");
    auto& view = root->AddComponent<VerticalScrollRectView>(scrollRect, rig.Stage->Tweens());
    view.SetPosition(0.0f);
    ASSERT_NEAR(view.VerticalNormalizedPosition(), 0.0f, 1e-4f);

    // 30 frames are half of the one-second scroll. The wide bounds of 0.05 and 0.95 accept an
    // easing that is clearly under way, while ruling out a scroll that has not begun or has
    // already ended.
    view.SetPositionWithDuration(1.0f, 1.0f);
    for (int frame = 0; frame < 30; ++frame) Frame();
    const float halfway = view.VerticalNormalizedPosition();
    ASSERT_GT(halfway, 0.05f);
    ASSERT_LT(halfway, 0.95f);

    // The 71 frames from here, about 1.18 s, outlast the second scroll. Had the first one kept
    // running, the two would write the same position against each other.
    view.SetPositionWithDuration(0.0f, 1.0f);
    Frame();
    EXPECT_LE(view.VerticalNormalizedPosition(), halfway) << "no jump to the first one's end";
    for (int frame = 0; frame < 70; ++frame) Frame();
    EXPECT_NEAR(view.VerticalNormalizedPosition(), 0.0f, 1e-4f);

    int ends = 0;
    auto subscription = view.OnEndDragObservable.Subscribe(
        [&](const std::shared_ptr<const ui::PointerEventData>& data) { ends += data ? 1 : 0; });
    ui::PointerEventData data;
    view.OnEndDrag(data);
    view.OnEndDrag(data);
    EXPECT_EQ(ends, 2) << "the same pointer data twice notifies twice";
}

}  // namespace
}  // namespace tindrel
