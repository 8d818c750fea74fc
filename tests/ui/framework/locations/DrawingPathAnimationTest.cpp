/*
 * Checks how DrawingPathAnimation lays a trail of marks along a path, at once or over a number of
 * seconds. The marks come from a recording factory, so their places, turns and sides can be read
 * back. Animated drawings advance only when the test updates the scheduler, with a clock that
 * reports the same frame length. A drawing ends by calling its callback once, whether it ran its
 * time, was overtaken by another or had nothing to draw.
 */
#include "ui/framework/locations/DrawingPathAnimation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/ITime.h"
#include "platform/rx/Scheduler.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/locations/DollyPath.h"
#include "ui/framework/locations/HatchFactory.h"

namespace tindrel {
namespace {

// Marks made as plain nodes under the parent, each recorded.
class RecordingHatchFactory final : public IHatchFactory {
public:
    // Position and rotation are copies of what the factory was asked for. Image points at the live
    // node, owned by the tree, so the side offset given to it after creation can be read.
    struct Mark {
        ui::Vector2 Position;
        float Rotation = 0.0f;
        ui::Node* Image = nullptr;
    };

    // Each mark has two levels: the root carries the place and turn on the path, and the image
    // below it is free to be shifted sideways.
    HatchView Create(ui::Node& parent, ui::Vector2 position, float rotation) override {
        ui::Node& root = parent.AddChild("Hatch");
        root.Transform().AnchoredPosition = position;
        root.Transform().Rotation = rotation;
        ui::Node& image = root.AddChild("Image");
        Marks.push_back({position, rotation, &image});
        return HatchView{root, image};
    }

    std::vector<Mark> Marks;
};

class FrameTime final : public engine::ITime {
public:
    // Both deltas give the same value, and the tests pass it to the scheduler too, so the drawing
    // sees one frame length from either source.
    float DeltaTime() const override { return Delta; }
    float UnscaledDeltaTime() const override { return Delta; }
    double Time() const override { return 0.0; }
    double UnscaledTime() const override { return 0.0; }
    float TimeScale() const override { return 1.0f; }
    void SetTimeScale(float) override {}
    float FixedDeltaTime() const override { return 0.02f; }
    int64_t FrameCount() const override { return 0; }

    float Delta = 1.0f / 60.0f;
};

// A straight path 300 units up from the origin of its node.
struct DrawingPathAnimationTest : ::testing::Test {
    DrawingPathAnimationTest() {
        path.SetWaypoints(std::vector<Vector2>{{0.0f, 0.0f}, {0.0f, 300.0f}});
        other.SetWaypoints(std::vector<Vector2>{{0.0f, 0.0f}, {300.0f, 0.0f}});
    }

    int FramesUntilDone(int limit = 1000) {
        int frames = 0;
        // The limit turns a drawing that would not end into a failed expectation instead of a
        // hanging test. With nothing being drawn the result is 0.
        while (drawing.IsDrawing() && frames < limit) {
            scheduler->Update(time->Delta, time->Delta);
            ++frames;
        }
        return frames;
    }

    std::shared_ptr<ui::Node> root = ui::Node::Create("Map");
    // The order of these members matters: the paths need nodes under root, and drawing, declared
    // last, is built from the marks, scheduler and time above it.
    ui::Node& pathNode = root->AddChild("Path");
    DollyPath path{pathNode};
    DollyPath other{root->AddChild("Other")};
    std::shared_ptr<RecordingHatchFactory> marks = std::make_shared<RecordingHatchFactory>();
    std::shared_ptr<rx::Scheduler> scheduler = std::make_shared<rx::Scheduler>();
    std::shared_ptr<FrameTime> time = std::make_shared<FrameTime>();
    DrawingPathAnimation drawing{marks, scheduler, time};
};

TEST_F(DrawingPathAnimationTest, AnInstantTrailSpacesItsMarksTurnsThemAlongThePathAndAlternatesTheirSides) {
    drawing.DrawPath(path, 65.0f);

    ASSERT_EQ(marks->Marks.size(), 4u) << "300 units at a spacing over 65: a mark past 65, 130, 195 and 260";
    float previous = 0.0f;
    for (size_t i = 0; i < marks->Marks.size(); ++i) {
        const auto& mark = marks->Marks[i];
        EXPECT_NEAR(mark.Position.x, 0.0f, 1e-3f);
        // Starting from 0, this also shows that no mark is put at the beginning of the path; the
        // first one comes only past 65.
        EXPECT_GT(mark.Position.y - previous, 65.0f) << i;
        previous = mark.Position.y;
        EXPECT_NEAR(mark.Rotation, 0.0f, 1e-3f) << "a mark on a path going up stands upright";
        // The shift is on the image, which is why the mark's own x stays 0 on the path while the
        // images alternate between 20 and -20.
        EXPECT_EQ(mark.Image->Transform().AnchoredPosition.x, i % 2 == 0 ? 20.0f : -20.0f) << i;
        // The first parent is the mark's root, the second the node it was created under.
        EXPECT_EQ(mark.Image->Parent()->Parent(), &pathNode) << "marks stay under the path's node";
    }
    EXPECT_EQ(pathNode.ChildCount(), 4);
    EXPECT_FALSE(drawing.IsDrawing());

    // The next trail starts on the other side, and turns with its own path.
    drawing.DrawPath(other, 65.0f);
    ASSERT_GT(marks->Marks.size(), 4u);
    // Index 4 is the first mark of the second trail; the last one of the first trail, index 3, was
    // at -20.
    EXPECT_EQ(marks->Marks[4].Image->Transform().AnchoredPosition.x, 20.0f);
    // Only the size of the angle is checked, so a quarter turn either way passes.
    EXPECT_NEAR(std::fabs(marks->Marks[4].Rotation), 90.0f, 1e-3f) << "a mark on a path going right lies across";
}

TEST_F(DrawingPathAnimationTest, ASpacingLongerThanThePathDrawsNothingButTheDrawingStillEnds) {
    int calls = 0;
    // A spacing of 400 is never reached on 300 units, but the caller waiting for the end must
    // still be called.
    drawing.PlayDrawPathAnimation(path, 0.5f, 400.0f, [&] { ++calls; });
    FramesUntilDone();
    EXPECT_TRUE(marks->Marks.empty());
    EXPECT_EQ(calls, 1);
}

TEST_F(DrawingPathAnimationTest, AnAnimatedTrailGrowsFrameByFrameAndCallsItsEndOnce) {
    int calls = 0;
    drawing.PlayDrawPathAnimation(path, 0.5f, 20.0f, [&] { ++calls; });
    scheduler->Update(time->Delta, time->Delta);
    const size_t early = marks->Marks.size();
    // The extra 1 is the update already run to take the early count.
    const int frames = FramesUntilDone() + 1;

    // 0.5 s * 60 is 30 frames; one frame of slack allows for the rounding of summed float deltas.
    EXPECT_NEAR(frames, 30, 1) << "half a second at 60 frames a second";
    EXPECT_LT(early, marks->Marks.size());
    EXPECT_EQ(calls, 1);
    for (int i = 0; i < 10; ++i) scheduler->Update(time->Delta, time->Delta);
    EXPECT_EQ(calls, 1) << "the frame subscription ended with the drawing";
}

TEST_F(DrawingPathAnimationTest, ADrawingStartedOverARunningOneFinishesThatOneFirst) {
    std::vector<std::string> ended;
    drawing.PlayDrawPathAnimation(path, 1.0f, 65.0f, [&] { ended.push_back("first"); });
    // Ten frames are about 0.17 s of a one second drawing, so it is surely still running when the
    // next one starts.
    for (int i = 0; i < 10; ++i) scheduler->Update(time->Delta, time->Delta);
    ASSERT_TRUE(ended.empty());

    drawing.PlayDrawPathAnimation(other, 1.0f, 65.0f, [&] { ended.push_back("second"); });
    // No update has run since the second call, so the first callback was called from inside it,
    // after the rest of the first trail was laid.
    EXPECT_EQ(ended, std::vector<std::string>{"first"}) << "the first waiter is not left waiting";
    EXPECT_EQ(pathNode.ChildCount(), 4) << "the first trail is complete";
    FramesUntilDone();
    EXPECT_EQ(ended, (std::vector<std::string>{"first", "second"}));

    // An instant trail over a running one does the same.
    drawing.PlayDrawPathAnimation(path, 1.0f, 65.0f, [&] { ended.push_back("third"); });
    drawing.DrawPath(other, 65.0f);
    // DrawPath takes no callback of its own, but it still has to finish the running drawing and
    // call that one's.
    EXPECT_EQ(ended.back(), "third");
    EXPECT_FALSE(drawing.IsDrawing());
}

TEST_F(DrawingPathAnimationTest, ATimeThatIsNotPositiveDrawsAtOnceAndAPathOfOnePointEndsAtOnce) {
    // Every ordered comparison with NaN is false, so a plain test for seconds <= 0 would let it
    // through; it has to count as not positive.
    for (float seconds : {0.0f, -1.0f, std::nanf("")}) {
        SCOPED_TRACE(seconds);
        int calls = 0;
        // Marks from earlier passes stay recorded, so each pass is measured from the count before
        // it: 4 more on the 300 unit path.
        const size_t before = marks->Marks.size();
        drawing.PlayDrawPathAnimation(path, seconds, 65.0f, [&] { ++calls; });
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(marks->Marks.size(), before + 4);
        EXPECT_FALSE(drawing.IsDrawing());
    }
    DollyPath point{root->AddChild("Point")};
    point.SetWaypoints(std::vector<Vector2>{{5.0f, 5.0f}});
    int calls = 0;
    // A single point has no length to travel, so the callback comes during the call despite the
    // full second asked for, with no scheduler update.
    drawing.PlayDrawPathAnimation(point, 1.0f, 10.0f, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(drawing.IsDrawing());
}

}  // namespace
}  // namespace tindrel
