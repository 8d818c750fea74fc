#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/ui/path/BezierPath.h"
#include "platform/ui/tween/PathTween.h"
#include "platform/ui/tween/TweenRunner.h"

namespace tindrel::ui {
namespace {

float Distance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

// An L of two straight legs: 100 along x, then 300 up y (400 in all).
BezierPath Ell() {
    const std::vector<Vector3> points{{0, 0, 0}, {100, 0, 0}, {100, 300, 0}};
    return BezierPath::Linear(points, false, 10);
}

// A closed loop round a 200 by 100 rectangle's corners, curved by Catmull-Rom.
BezierPath Track() {
    const std::vector<Vector3> points{{0, 0, 0}, {200, 0, 0}, {200, 100, 0}, {0, 100, 0}};
    return BezierPath::CatmullRom(points, true, 20);
}

TEST(BezierPathTest, DistancesAndUnitsConvertBothWays) {
    const auto ell = Ell();
    EXPECT_NEAR(ell.PathLength(), 400.0f, 1e-3f);
    EXPECT_FLOAT_EQ(ell.MaxPos(), 2.0f);
    struct Case {
        float distance;
        Vector3 point;
    };
    for (const Case c : {Case{0, {0, 0, 0}}, Case{50, {50, 0, 0}}, Case{100, {100, 0, 0}}, Case{250, {100, 150, 0}},
                         Case{400, {100, 300, 0}}, Case{900, {100, 300, 0}}, Case{-5, {0, 0, 0}}}) {
        SCOPED_TRACE(c.distance);
        EXPECT_LT(Distance(ell.EvaluatePositionAtUnit(c.distance, PathUnits::Distance), c.point), 1.0f);
    }
    EXPECT_NEAR(ell.FromPathNativeUnits(1.0f, PathUnits::Distance), 100.0f, 1e-3f);
    EXPECT_NEAR(ell.FromPathNativeUnits(1.0f, PathUnits::Normalized), 0.25f, 1e-5f);
    EXPECT_NEAR(ell.ToNativePathUnits(0.25f, PathUnits::Normalized), 1.0f, 1e-4f);
    for (const float units : {0.0f, 0.3f, 1.0f, 1.7f}) {
        const float distance = ell.FromPathNativeUnits(units, PathUnits::Distance);
        EXPECT_NEAR(ell.ToNativePathUnits(distance, PathUnits::Distance), units, 1e-4f);
    }
}

TEST(BezierPathTest, ALoopedPathWrapsAndAnOpenOneClamps) {
    const auto track = Track();
    const auto ell = Ell();
    EXPECT_FLOAT_EQ(track.MaxPos(), 4.0f);
    EXPECT_NEAR(track.StandardizeUnit(1.25f, PathUnits::Normalized), 0.25f, 1e-6f);
    EXPECT_NEAR(track.StandardizeUnit(-0.25f, PathUnits::Normalized), 0.75f, 1e-6f);
    EXPECT_NEAR(track.StandardizeUnit(5.5f, PathUnits::PathUnits), 1.5f, 1e-6f);
    EXPECT_LT(Distance(track.EvaluatePositionAtUnit(1.0f, PathUnits::Normalized), {0, 0, 0}), 1e-3f);
    EXPECT_FLOAT_EQ(ell.StandardizeUnit(1.25f, PathUnits::Normalized), 1.0f);
    EXPECT_FLOAT_EQ(ell.StandardizeUnit(-3.0f, PathUnits::PathUnits), 0.0f);
    // The curve passes through every waypoint.
    EXPECT_LT(Distance(track.EvaluatePosition(2.0f), {200, 100, 0}), 1e-3f);
}

TEST(BezierPathTest, OrientationFollowsTheDirectionOfTravel) {
    const auto ell = Ell();
    EXPECT_NEAR(ell.EvaluateOrientation(0.0f), 0.0f, 1e-3f);  // the chord, where a straight leg starts at rest
    EXPECT_NEAR(ell.EvaluateOrientation(0.5f), 0.0f, 1e-3f);
    EXPECT_NEAR(ell.EvaluateOrientation(1.5f), 90.0f, 1e-3f);
    const auto track = Track();
    EXPECT_NEAR(track.EvaluateOrientationAtUnit(0.5f, PathUnits::PathUnits), 0.0f, 5.0f);
    EXPECT_GT(track.EvaluateOrientation(2.5f), 170.0f);  // along the top, going back
}

TEST(BezierPathTest, EmptyAndSinglePointPathsStayPut) {
    const BezierPath empty({}, true);
    EXPECT_FLOAT_EQ(empty.PathLength(), 0.0f);
    EXPECT_FLOAT_EQ(empty.EvaluatePositionAtUnit(0.5f, PathUnits::Normalized).x, 0.0f);
    const std::vector<Vector3> one{{5, 6, 7}};
    const auto single = BezierPath::CatmullRom(one, false);
    EXPECT_EQ(single.EvaluatePositionAtUnit(3.0f, PathUnits::Distance), (Vector3{5, 6, 7}));
    EXPECT_FLOAT_EQ(single.EvaluateOrientation(0.0f), 0.0f);
}

// The same linear tween along a curved track, sampled in equal frames: the
// distance moved each frame is the same all round, although the curve's own
// parameter runs at very different speeds on the long and the short sides.
TEST(PathTweenTest, MovesAtConstantSpeedAlongTheTrack) {
    auto track = std::make_shared<BezierPath>(Track());
    TweenRunner runner;
    std::vector<Vector3> seen;
    runner.Add(std::make_shared<PathTween>(track, [&](const Vector3& p) { seen.push_back(p); }, 2.0f))
        ->SetEase(Ease::Linear);
    runner.Update(0.0f, 0.0f);
    for (int i = 0; i < 40; ++i) runner.Update(0.05f, 0.05f);
    ASSERT_EQ(seen.size(), 41u);
    const float step = track->PathLength() / 40.0f;
    for (size_t i = 1; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(Distance(seen[i - 1], seen[i]), step, step * 0.02f);
    }
    EXPECT_LT(Distance(seen.back(), {0, 0, 0}), 1e-2f);

    // Evaluated by the curve's parameter at the same even steps, the moves differ widely.
    float shortest = 1e9f, longest = 0.0f;
    for (int i = 1; i <= 40; ++i) {
        const float d = Distance(track->EvaluatePosition((i - 1) * 0.1f), track->EvaluatePosition(i * 0.1f));
        shortest = std::min(shortest, d);
        longest = std::max(longest, d);
    }
    EXPECT_GT(longest, shortest * 1.5f);
}

TEST(PathTweenTest, TurnsToFaceItsWayAndIncrementalLoopsGoRoundAgain) {
    auto ell = std::make_shared<BezierPath>(Ell());
    TweenRunner runner;
    Vector3 position;
    float angle = -1.0f;
    runner.Add(std::make_shared<PathTween>(ell, [&](const Vector3& p) { position = p; }, 4.0f))
        ->SetOrientation([&](float degrees) { angle = degrees; })
        .SetEase(Ease::Linear);
    runner.Update(0.0f, 0.0f);
    runner.Update(0.5f, 0.5f);  // 50 along the first leg
    EXPECT_LT(Distance(position, {50, 0, 0}), 1.0f);
    EXPECT_NEAR(angle, 0.0f, 1e-3f);
    runner.Update(2.0f, 2.0f);  // 250: half-way up the second leg
    EXPECT_LT(Distance(position, {100, 150, 0}), 1.0f);
    EXPECT_NEAR(angle, 90.0f, 1e-3f);
    runner.Update(1.5f, 1.5f);  // the end: it still faces up the leg
    EXPECT_NEAR(angle, 90.0f, 1e-3f);

    auto track = std::make_shared<BezierPath>(Track());
    runner.Add(std::make_shared<PathTween>(track, [&](const Vector3& p) { position = p; }, 1.0f))
        ->SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Incremental);
    runner.Update(0.0f, 0.0f);
    runner.Update(1.5f, 1.5f);
    EXPECT_LT(Distance(position, track->EvaluatePositionAtUnit(0.5f, PathUnits::Normalized)), 1e-2f);
}

}  // namespace
}  // namespace tindrel::ui
