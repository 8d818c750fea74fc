/*
 * Drives a TutorialFingerView on a UiStage that reads the source tree's content folder, and checks
 * when the finger, silhouette and ring appear, where they sit and how they stop. A show or draw
 * request only takes effect on a later frame, so a test makes the request, calls Frame and then
 * reads the nodes. The view shares the fixture's scheduler and stage, and Frame advances both,
 * which makes time fully explicit.
 */
#include "ui/framework/tutorial/TutorialFingerView.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/rx/Scheduler.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/IUiElement.h"

namespace tindrel {
namespace {

// An element standing where a test puts it.
class PlacedElement final : public IUiElement {
public:
    explicit PlacedElement(std::array<float, 3> position) : At(position) {}
    std::string Name() const override { return "Placed"; }
    int Id() const override { return 0; }
    std::array<float, 3> Position() const override { return At; }
    void Highlight() override {}
    void Highlight(const std::string&, const std::string&) override {}
    void Reset() override {}
    std::array<float, 3> At;
};

// The overlay over the game's own screen, on a canvas of the reference size,
// with frames driven by hand.
struct Overlay : ::testing::Test {
    // The canvas comes first because the overlay screen is instantiated under it, and the view is
    // built on that screen's root. The ring gets its own Initialize call here, before a test draws
    // with it.
    Overlay() {
        canvas = stage->AddCanvas("Canvas", 0);
        auto root = stage->Screens().Instantiate("TutorialFinger", canvas.get());
        view = std::make_unique<TutorialFingerView>(root, stage, scheduler);
        view->Ring.Initialize();
        stage->LateTick();
    }

    // The scheduler runs before the tweens, so a tween created when a wait ends can already move
    // within the same call.
    void Frame(float seconds = 1.0f / 60.0f) {
        scheduler->Update(seconds, seconds);
        stage->Tweens().Update(seconds, seconds);
    }

    static std::shared_ptr<PlacedElement> At(float x, float y) {
        return std::make_shared<PlacedElement>(std::array<float, 3>{x, y, 0.0f});
    }

    // Tests compare this directly with an element's Position, with no conversion between the two.
    ui::Vector3 Finger() const { return view->FingerContainer().WorldPosition(); }

    std::shared_ptr<UiStage> stage =
        std::make_shared<UiStage>(std::filesystem::path(TINDREL_SOURCE_DIR) / "content", nullptr);
    std::shared_ptr<rx::Scheduler> scheduler = std::make_shared<rx::Scheduler>();
    std::shared_ptr<ui::Node> canvas;
    // Declared last, so it is destroyed first, while the canvas, scheduler and stage it was built
    // on still exist.
    std::unique_ptr<TutorialFingerView> view;
};

TEST_F(Overlay, NothingIsDrawnOrTouchableUntilAStepAsks) {
    EXPECT_FALSE(view->FingerImage().Enabled());
    EXPECT_FALSE(view->Silhouette().Enabled());
    EXPECT_FALSE(view->Ring.Ring().Enabled());
    EXPECT_FALSE(view->Ring.Background().Enabled());
    // The overlay lies over whole windows: none of its pictures may take a tap meant for them.
    for (ui::Image* image : {&view->FingerImage(), &view->Silhouette(), &view->Ring.Ring(), &view->Ring.Background()}) {
        // The same check runs for four images, so the node path in the message tells which one
        // failed.
        EXPECT_FALSE(image->RaycastTarget) << image->GetNode().Path();
    }
}

TEST_F(Overlay, ASelectWaitsOneFrameAndASecondInTheSameFrameTapsOnlyTheSecond) {
    view->ShowSelectAnimation(At(100, 200));
    view->ShowSelectAnimation(At(300, 400));
    EXPECT_FALSE(view->FingerImage().Enabled()) << "nothing before the next frame";
    Frame();
    EXPECT_TRUE(view->FingerImage().Enabled());
    EXPECT_TRUE(view->FingerAnimator().GetBool("Click"));
    EXPECT_FLOAT_EQ(Finger().x, 300.0f);
    EXPECT_FLOAT_EQ(Finger().y, 400.0f);
    // A first wait that was still pending would get its turn here and pull x back from 300 to 100.
    Frame();
    EXPECT_FLOAT_EQ(Finger().x, 300.0f) << "the first wait never runs";
}

TEST_F(Overlay, HidingBeforeTheWaitRanLeavesTheFingerHidden) {
    view->ShowSelectAnimation(At(100, 200));
    view->HideSelectAnimation();
    Frame();
    // A second frame catches a wait that was merely delayed instead of cancelled.
    Frame();
    EXPECT_FALSE(view->FingerImage().Enabled());
    EXPECT_FALSE(view->FingerAnimator().GetBool("Click"));
}

TEST_F(Overlay, TheDragDemonstrationLoopsByItsKindUntilHidden) {
    for (const ui::LoopType loop : {ui::LoopType::Restart, ui::LoopType::Yoyo}) {
        // On the first pass nothing is shown yet, so hiding must be harmless; on the second it
        // ends the Restart tween before the Yoyo one begins.
        view->HideDragAnimation();
        view->ShowDragAnimation(At(100, 300), At(200, 300), loop);
        Frame();
        ASSERT_TRUE(view->DragTween());
        EXPECT_TRUE(view->FingerImage().Enabled());
        EXPECT_TRUE(view->Silhouette().Enabled());
        // The tolerance allows for the tween having already advanced by this one frame of 1/60 s.
        EXPECT_NEAR(Finger().x, 100.0f, 3.0f) << "placed on the start";
        for (int i = 0; i < 70; ++i) Frame(0.02f);  // 1.42 s: the first move nearly done
        EXPECT_GT(Finger().x, 190.0f) << static_cast<int>(loop);
        // The total is 1/60 + 144 * 0.02, about 2.9 s. Near the end of the second move Restart is
        // close to 200 again, while Yoyo has travelled back close to 100.
        for (int i = 0; i < 74; ++i) Frame(0.02f);  // 2.9 s: the second move nearly done
        if (loop == ui::LoopType::Restart) {
            EXPECT_GT(Finger().x, 190.0f) << "each move starts again from the start";
        } else {
            EXPECT_LT(Finger().x, 120.0f) << "the second move comes back";
        }
        EXPECT_FLOAT_EQ(Finger().y, 300.0f);
        EXPECT_TRUE(view->DragTween()->IsActive()) << "it never ends by itself";
    }
    // Hiding clears the view's own handle, so a copy is kept to ask the old tween whether it
    // stopped.
    const auto tween = view->DragTween();
    view->HideDragAnimation();
    EXPECT_FALSE(tween->IsActive());
    EXPECT_FALSE(view->DragTween());
    EXPECT_FALSE(view->FingerImage().Enabled());
    EXPECT_FALSE(view->Silhouette().Enabled());
}

TEST_F(Overlay, ASecondDragDemonstrationStopsTheFirstOnesTween) {
    view->ShowDragAnimation(At(100, 300), At(200, 300));
    Frame();
    const auto first = view->DragTween();
    ASSERT_TRUE(first);
    view->ShowDragAnimation(At(400, 600), At(500, 600));
    Frame();
    ASSERT_TRUE(view->DragTween());
    EXPECT_NE(view->DragTween(), first);
    EXPECT_FALSE(first->IsActive());
    // Fifty frames of 0.02 s make one second. The first demonstration runs along y = 300 with x
    // from 100 to 200, so if it still moved the finger, the checks for x above 400 and y = 600
    // would fail.
    for (int i = 0; i < 50; ++i) Frame(0.02f);
    EXPECT_GT(Finger().x, 400.0f) << "only the second moves the finger";
    EXPECT_FLOAT_EQ(Finger().y, 600.0f);
}

TEST_F(Overlay, TheRingIsSizedByTheStretchAndResetRestoresItsDesignedSize) {
    const ui::Vector2 designed = view->Ring.DefaultRingSize();
    // The offset (60, 80) has length 100 and gives 150 on both axes, so the size follows the
    // distance and the ring stays round under an uneven stretch.
    view->Ring.SetRingSize({0, 0, 0}, {60, 80, 0});
    EXPECT_FLOAT_EQ(view->Ring.RingContainer().Transform().SizeDelta.x, 150.0f);
    EXPECT_FLOAT_EQ(view->Ring.RingContainer().Transform().SizeDelta.y, 150.0f);

    auto element = At(250, 500);
    view->Ring.DrawRing(element, element);
    Frame();
    EXPECT_TRUE(view->Ring.Ring().Enabled());
    EXPECT_TRUE(view->Ring.Background().Enabled());
    EXPECT_FLOAT_EQ(view->Ring.RingContainer().WorldPosition().x, 250.0f) << "the same element twice rings that element";
    EXPECT_FLOAT_EQ(view->Ring.RingContainer().WorldPosition().y, 500.0f);

    view->Ring.DrawRing(At(100, 100), At(300, 500));
    // The ring is still visible from the draw before, so the reset has to switch it off as well as
    // cancel the new request.
    view->Ring.ResetRing();
    Frame();
    EXPECT_FALSE(view->Ring.Ring().Enabled()) << "a reset cancels the wait";
    EXPECT_FALSE(view->Ring.Background().Enabled());
    EXPECT_FLOAT_EQ(view->Ring.RingContainer().Transform().SizeDelta.x, designed.x);
    EXPECT_FLOAT_EQ(view->Ring.RingContainer().Transform().SizeDelta.y, designed.y);

    view->Ring.DrawRing(At(100, 100), At(300, 500));
    Frame();
    // x is (100 + 300) / 2 = 200 and y is (100 + 500) / 2 = 300.
    EXPECT_FLOAT_EQ(view->Ring.RingContainer().WorldPosition().x, 200.0f) << "the midpoint of the two";
    EXPECT_FLOAT_EQ(view->Ring.RingContainer().WorldPosition().y, 300.0f);
}

}  // namespace
}  // namespace tindrel
