/*
 * Puts the tweens of node and widget properties through two shared checks: each reaches its
 * halfway value and completes, and each stops without a further write once its node is destroyed.
 * Cases() holds a row per property, with one function that starts the tween and one that reads the
 * property back. Every row gets a fresh Target and TweenRunner. The last test covers a node that
 * is gone before the first update.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/scene/Node.h"
#include "platform/ui/tween/NodeTweens.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Image.h"

namespace tindrel::ui {
namespace {

// Root is declared before Box because Box is made from it. Box is a plain reference, valid only
// while something keeps that node alive.
struct Target {
    Target() : Root(Node::Create("Root")), Box(Root->AddChild("Box")) {
        auto& image = Box.AddComponent<Image>();
        image.TintColor = Color::Black();
        image.Type = ImageType::Filled;
        Picture = std::static_pointer_cast<Image>(image.shared_from_this());
        Group = std::static_pointer_cast<CanvasGroup>(Box.AddComponent<CanvasGroup>().shared_from_this());
    }
    std::shared_ptr<Node> Root;
    Node& Box;
    // Held so that their values can be read after the node lets go of them.
    std::shared_ptr<Image> Picture;
    std::shared_ptr<CanvasGroup> Group;
};

struct Case {
    const char* Name;
    std::function<std::shared_ptr<Tween>(TweenRunner&, Node&)> Start;
    // Takes the Target too, because alpha, colour and fill amount are read from its held
    // components, which stay readable after the node is destroyed.
    std::function<std::vector<float>(const Node&, const Target&)> Read;
    std::vector<float> Halfway;
};

const std::vector<Case>& Cases() {
    // Built once, on the first call; the lambdas capture nothing, so no state passes between
    // tests. Halfway is the mean of start and end: scale from 1 to {3, 0} gives 2 and 0.5 with z
    // left at 1, and a rotation to 360 passes 180 instead of taking the shortest way.
    static const std::vector<Case> cases = {
        {"local position", [](TweenRunner& r, Node& n) { return TweenLocalPosition(r, n, {100, 50, 4}, 1); },
         [](const Node& n, const Target&) { return std::vector<float>{n.LocalPosition().x, n.LocalPosition().y, n.LocalPosition().z}; },
         {50, 25, 2}},
        {"anchored position", [](TweenRunner& r, Node& n) { return TweenAnchoredPosition(r, n, {-40, 20}, 1); },
         [](const Node& n, const Target&) { return std::vector<float>{n.Transform().AnchoredPosition.x, n.Transform().AnchoredPosition.y}; },
         {-20, 10}},
        {"scale", [](TweenRunner& r, Node& n) { return TweenScale(r, n, {3, 0}, 1); },
         []([[maybe_unused]] const Node& n, [[maybe_unused]] const Target& t) {
             const Vector3 s = n.Transform().LocalScale;
             return std::vector<float>{s.x, s.y, s.z};
         },
         {2, 0.5f, 1}},
        {"rotation", [](TweenRunner& r, Node& n) { return TweenRotation(r, n, 360, 1); },
         [](const Node& n, const Target&) { return std::vector<float>{n.Transform().Rotation}; }, {180}},
        {"alpha", [](TweenRunner& r, Node& n) { return TweenAlpha(r, *n.GetComponent<CanvasGroup>(), 0, 1); },
         []([[maybe_unused]] const Node& n, [[maybe_unused]] const Target& t) { return std::vector<float>{t.Group->Alpha()}; }, {0.5f}},
        {"colour", [](TweenRunner& r, Node& n) { return TweenColor(r, *n.GetComponent<Image>(), {1, 0.5f, 0, 0}, 1); },
         []([[maybe_unused]] const Node& n, [[maybe_unused]] const Target& t) {
             const Color c = t.Picture->TintColor;
             return std::vector<float>{c.r, c.g, c.b, c.a};
         },
         {0.5f, 0.25f, 0, 0.5f}},
        {"fill amount", [](TweenRunner& r, Node& n) { return TweenFillAmount(r, *n.GetComponent<Image>(), 0.2f, 1); },
         []([[maybe_unused]] const Node& n, [[maybe_unused]] const Target& t) { return std::vector<float>{t.Picture->FillAmount()}; }, {0.6f}},
    };
    return cases;
}

// The size check guards the indexing below. ASSERT_EQ leaves only this helper, so the calling test
// goes on after a mismatch.
void ExpectNear(const std::vector<float>& got, const std::vector<float>& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-4f) << "component " << i;
}

TEST(NodeTweensTest, EachPropertyMovesFromItsStartToItsEnd) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.Name);
        Target target;
        TweenRunner runner;
        auto tween = c.Start(runner, target.Box);
        // Without this the default ease would already be 0.75 of the way at half time.
        tween->SetEase(Ease::Linear);
        runner.Update(0.5f, 0.5f);
        ExpectNear(c.Read(target.Box, target), c.Halfway);
        runner.Update(0.5f, 0.5f);
        EXPECT_TRUE(tween->IsComplete());
    }
}

TEST(NodeTweensTest, ADestroyedNodeStopsItsTweenUntouchedEvenWhileStillHeld) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.Name);
        Target target;
        TweenRunner runner;
        auto tween = c.Start(runner, target.Box);
        bool completed = false;
        tween->SetEase(Ease::Linear).OnComplete([&] { completed = true; });
        runner.Update(0.25f, 0.25f);
        // Keeps the node's memory valid past DestroyImmediate, so the reads below are allowed and
        // the tween has to notice the destruction itself, not a freed node.
        const auto held = target.Box.shared_from_this();
        const auto before = c.Read(*held, target);
        held->DestroyImmediate();
        runner.Update(0.5f, 0.5f);
        ExpectNear(c.Read(*held, target), before);
        EXPECT_FALSE(tween->IsActive());
        EXPECT_FALSE(completed);
        // A completing kill normally jumps to the end value; on a tween that has already stopped
        // it must write nothing.
        tween->Kill(true);
        tween->Kill();
        ExpectNear(c.Read(*held, target), before);
    }
}

TEST(NodeTweensTest, AFreedNodeStopsItsTween) {
    TweenRunner runner;
    std::shared_ptr<Tween> tween;
    {
        Target target;
        tween = TweenAnchoredPosition(runner, target.Box, {10, 10}, 1);
    }
    // Target died with the scope above, so the very first update of this tween already finds no
    // node.
    runner.Update(0.5f, 0.5f);
    EXPECT_FALSE(tween->IsActive());
}

}  // namespace
}  // namespace tindrel::ui
