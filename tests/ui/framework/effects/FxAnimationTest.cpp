/*
 * Checks how FxAnimation flies pooled views from a start to an end, straight or along a swaying
 * wave. The fixture joins a tween runner advanced by hand, a random source with scripted draws and
 * a pool of recording views, so timing, paths and play or stop calls can all be predicted. A move
 * spawns its views under the parent, the runner carries them in Frame, and each view goes back to
 * the pool when its own move ends. Draws must be queued before the call that uses them, because
 * the wave takes them while it is being set up.
 */
#include "ui/framework/effects/FxAnimation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ui/scene/Node.h"
#include "platform/ui/tween/Sequence.h"
#include "platform/ui/tween/TweenRunner.h"
#include "tests/support/core/ScriptedRandom.h"
#include "tests/ui/framework/effects/RecordingFxView.h"

namespace tindrel {
namespace {

using testing::RecordingFxView;

struct FxAnimationFixture : ::testing::Test, testing::RecordingFxViews {
    // The parent is off the origin so that a move which mistook world positions for local ones
    // would land 5 units out.
    FxAnimationFixture() { parent->SetLocalPosition({5.0f, 5.0f, 0.0f}); }

    void Frame(float seconds) { tweens.Update(seconds, seconds); }
    // Lists the views in the order of the parent's children. Views given back to the pool stay
    // under the parent, so they are still found here.
    std::vector<ui::Node*> Out() const {
        std::vector<ui::Node*> nodes;
        for (const auto& child : parent->Children()) nodes.push_back(child.get());
        return nodes;
    }

    ui::TweenRunner tweens;
    std::shared_ptr<testing::ScriptedRandom> random = std::make_shared<testing::ScriptedRandom>();
    FxAnimation animation{tweens, random};
    // The pool makes its five views through Factory(), which uses holder, lines and made. Those
    // belong to a base class and are therefore constructed before this member.
    FxPool<RecordingFxView> pool{"CoinFxPool", Factory(), 5};
    std::shared_ptr<ui::Node> parent = ui::Node::Create("Parent");
};

TEST_F(FxAnimationFixture, AStraightMoveOfThreeFliesThemTogetherAndReturnsAllAfterSevenTenths) {
    const ui::Vector3 start{100.0f, 200.0f, 0.0f}, end{300.0f, 600.0f, 0.0f};
    auto sequence = animation.DOMove(pool, start, end, *parent, 3);
    ASSERT_EQ(Out().size(), 3u);
    EXPECT_EQ(sequence->ItemCount(), 3u);
    for (ui::Node* node : Out()) {
        EXPECT_FLOAT_EQ(node->WorldPosition().x, start.x);
        EXPECT_FLOAT_EQ(node->WorldPosition().y, start.y);
        EXPECT_FLOAT_EQ(node->Transform().LocalScale.x, 1.0f);
    }

    Frame(0.0f);
    // Half of the 0.7 s move. Out-quad gives 1 - 0.5 * 0.5 = 0.75 of the way, so the views should
    // be near (250, 500).
    Frame(0.35f);
    const ui::Vector3 at = Out()[0]->WorldPosition();
    // Half-way in time is more than half-way on the way (out-quad), on the line from start to end.
    EXPECT_GT(at.y, 400.0f);
    EXPECT_LT(at.y, 600.0f);
    // Cross-multiplied slopes test that the point is on the line without a division: near (250,
    // 500) both sides are 150 * 400 = 300 * 200 = 60000.
    EXPECT_NEAR((at.x - start.x) * (end.y - start.y), (at.y - start.y) * (end.x - start.x), 1.0f);
    for (ui::Node* node : Out()) {
        EXPECT_NEAR(node->WorldPosition().x, at.x, 1e-3f);
        EXPECT_NEAR(node->WorldPosition().y, at.y, 1e-3f);
    }
    EXPECT_EQ(pool.NumActive(), 3u);

    // Brings the total to 0.71 s, just past the end at 0.7 s.
    Frame(0.36f);
    EXPECT_EQ(pool.NumActive(), 0u);
    EXPECT_NEAR(Out()[2]->WorldPosition().x, end.x, 1e-2f);
    EXPECT_NEAR(Out()[2]->WorldPosition().y, end.y, 1e-2f);
    EXPECT_EQ(lines, (std::vector<std::string>{"play Fx0", "play Fx1", "play Fx2", "stop Fx0", "stop Fx1", "stop Fx2"}));
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(FxAnimationFixture, ACountOfNothingRunsAnEmptySequenceAndSpawnsNothing) {
    // Zero and a negative count are treated alike: the caller still gets a sequence that
    // completes, so code waiting for it goes on.
    for (int count : {0, -3}) {
        auto straight = animation.DOMove(pool, {}, {10.0f, 10.0f, 0.0f}, *parent, count);
        auto wave = animation.DOMoveWithWave(pool, {}, {10.0f, 10.0f, 0.0f}, *parent, count, 1.0f, 500.0f);
        EXPECT_EQ(straight->ItemCount(), 0u);
        EXPECT_EQ(wave->ItemCount(), 0u);
        Frame(0.0f);
        Frame(0.1f);
        EXPECT_TRUE(straight->IsComplete()) << count;
        EXPECT_TRUE(wave->IsComplete()) << count;
    }
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(pool.NumActive(), 0u);
    EXPECT_TRUE(random->Exhausted());
}

TEST_F(FxAnimationFixture, WavePointsSwayByTheDrawsInTheOrderOfThePoints) {
    const ui::Vector3 s{100.0f, 200.0f, 0.0f}, e{300.0f, 1200.0f, 7.0f};
    struct Case {
        float strength;
        std::vector<float> draws;  // four per path, in point order
        // Expected x of the first four points; the fifth is the end itself and takes no draw. For
        // strength 1 they work out as 350, -20, 180 and 260.
        std::vector<float> xs;
    };
    const Case cases[] = {
        // No strength: the first point at the start, the next three on the line x = s.x.
        {0.0f, {0.0f, 0.0f, 0.0f, 0.0f}, {100.0f, 100.0f, 100.0f, 100.0f}},
        // dx = 200; each draw scales its own point's sway.
        {1.0f, {0.5f, -1.0f, 0.25f, 1.0f}, {100.0f + 0.5f * 500.0f, 100.0f - 0.6f * 200.0f, 100.0f + 0.25f * 1.6f * 200.0f,
                                            100.0f + 0.8f * 200.0f}},
    };
    for (const Case& c : cases) {
        for (float draw : c.draws) random->Floats({draw});
        const auto paths = animation.GetWavePoints(s, e, 1, c.strength, 500.0f);
        ASSERT_EQ(paths.size(), 1u);
        const auto& p = paths.front();
        ASSERT_EQ(p.size(), 5u);
        // The points climb by fixed shares of the 1000 unit rise, whatever the draws: 200, 400,
        // 700 and 1050.
        const float heights[] = {200.0f, 200.0f + 0.2f * 1000.0f, 200.0f + 0.5f * 1000.0f, 200.0f + 0.85f * 1000.0f};
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(p[i].x, c.xs[i]) << c.strength << " point " << i;
            EXPECT_FLOAT_EQ(p[i].y, heights[i]) << c.strength << " point " << i;
            EXPECT_EQ(p[i].z, 0.0f);
        }
        EXPECT_EQ(p[4].x, e.x);
        EXPECT_EQ(p[4].y, e.y);
        EXPECT_EQ(p[4].z, e.z);  // only the end keeps its depth
    }
    EXPECT_TRUE(random->Exhausted());
}

TEST_F(FxAnimationFixture, EachWaveViewLandsAfterItsOwnDrawnDuration) {
    // Two paths of four sway draws each, then one extra duration per view.
    random->Floats({0, 0, 0, 0, 0, 0, 0, 0, 0.0f, 1.0f});
    animation.DOMoveWithWave(pool, {0.0f, 0.0f, 0.0f}, {0.0f, 500.0f, 0.0f}, *parent, 2, 0.0f, 500.0f);
    // Both paths and both durations are drawn during the call, before any frame has run.
    EXPECT_TRUE(random->Exhausted());
    Frame(0.0f);
    Frame(0.71f);
    EXPECT_EQ(pool.NumActive(), 1u);  // 0.7 s
    // The total is now 1.69 s. The second view drew 1, which adds a full second to the shortest
    // flight of 0.7 s, so it is still out until 1.7 s.
    Frame(0.98f);
    EXPECT_EQ(pool.NumActive(), 1u);
    Frame(0.02f);
    EXPECT_EQ(pool.NumActive(), 0u);  // 1.7 s
}

TEST_F(FxAnimationFixture, AViewWhoseNodeIsGoneStopsMovingUntouched) {
    animation.DOMove(pool, {}, {0.0f, 100.0f, 0.0f}, *parent, 1);
    Frame(0.0f);
    Out()[0]->DestroyImmediate();
    // One second goes past the end of the move, so neither the steps nor the finish may touch the
    // destroyed node. The lines then hold no stop, since the view is not given back either.
    EXPECT_NO_THROW(Frame(1.0f));
    EXPECT_EQ(lines, (std::vector<std::string>{"play Fx0"}));
}

}  // namespace
}  // namespace tindrel
