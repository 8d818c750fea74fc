#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/json/JsonText.h"
#include "platform/ui/anim/AnimationRunner.h"
#include "platform/ui/anim/AnimatorComponent.h"
#include "platform/ui/anim/ParticleComponent.h"
#include "platform/ui/assets/AssetException.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/screens/AnimationAssets.h"
#include "platform/ui/screens/ScreenBuilder.h"
#include "platform/ui/widgets/CanvasGroup.h"

namespace tindrel::ui {
namespace {

// A badge that pops when "Pop" is set: the icon grows and the label fades in,
// then the machine goes back to Idle at the end of the clip.
constexpr const char* Badge = R"({"root": {"name": "Badge",
    "animator": {
        "clips": [{"name": "Pop", "length": 0.5}],
        "states": [{"name": "Idle"},
                   {"name": "Pop", "clip": "Pop", "motions": [
                       {"node": "Icon", "property": "scale", "to": [2, 2], "duration": 0.4, "ease": "Linear"},
                       {"node": "Label", "property": "alpha", "from": 0, "to": 1, "duration": 0.2, "ease": "Linear"},
                       {"property": "position", "by": [0, 10], "duration": 0.4, "ease": "Linear"}]}],
        "parameters": [{"name": "Pop", "type": "trigger"}],
        "transitions": [{"from": "Idle", "to": "Pop", "conditions": [{"parameter": "Pop", "mode": "if"}]},
                        {"from": "Pop", "to": "Idle", "exitTime": 1}],
        "default": "Idle"},
    "children": [{"name": "Icon"},
                 {"name": "Label", "widgets": [{"type": "canvasGroup", "alpha": 0.5}]}]}})";

std::shared_ptr<Node> Build(const std::string& text) { return ScreenBuilder::Build(json::Parse(text), "screens/T.json"); }

std::string FailureOf(const std::string& text) {
    try {
        Build(text);
    } catch (const AssetException& error) {
        return error.what();
    }
    return "no failure";
}

TEST(ScreenAnimationTest, AStateEnteredOnItsTriggerStartsItsMotionsOnTheMachinesTime) {
    auto root = Build(Badge);
    auto* animator = root->GetComponent<AnimatorComponent>();
    ASSERT_NE(animator, nullptr);
    Node& icon = *root->Find("Icon");
    auto& label = *root->Find("Label")->GetComponent<CanvasGroup>();
    AnimationRunner runner;
    runner.Add(*animator);

    EXPECT_TRUE(animator->Machine().IsInState("Idle"));
    runner.Update(0.1f);
    EXPECT_EQ(animator->RunningMotions(), 0u);

    animator->Machine().SetTrigger("Pop");
    runner.Update(0.1f);  // enters Pop, whose motions move in the same frame
    EXPECT_TRUE(animator->Machine().IsInState("Pop"));
    EXPECT_EQ(animator->RunningMotions(), 3u);
    EXPECT_NEAR(icon.Transform().LocalScale.x, 1.25f, 1e-4f);
    EXPECT_NEAR(label.Alpha(), 0.5f, 1e-4f);  // from 0, as the motion says, not from 0.5
    EXPECT_NEAR(root->Transform().AnchoredPosition.y, 2.5f, 1e-4f);
    runner.Update(0.1f);
    EXPECT_NEAR(icon.Transform().LocalScale.x, 1.5f, 1e-4f);
    EXPECT_NEAR(label.Alpha(), 1.0f, 1e-4f);
    EXPECT_NEAR(root->Transform().AnchoredPosition.y, 5.0f, 1e-4f);
    runner.Update(0.4f);  // the clip ends: back to Idle, which stops what still runs
    EXPECT_TRUE(animator->Machine().IsInState("Idle"));
    EXPECT_EQ(animator->RunningMotions(), 0u);
    EXPECT_NEAR(icon.Transform().LocalScale.x, 1.5f, 1e-4f);
    runner.Update(0.2f);
    EXPECT_NEAR(icon.Transform().LocalScale.x, 1.5f, 1e-4f);

    // Played again, a motion with a start shows it at once, also before its first frame.
    animator->Machine().Play("Pop");
    EXPECT_FLOAT_EQ(label.Alpha(), 0.0f);

    // Once the node is gone the runner drops the component, and a kept machine still plays safely.
    std::shared_ptr<Animator> kept = animator->Handle();
    root.reset();
    runner.Update(0.1f);
    EXPECT_EQ(runner.Count(), 0u);
    kept->Play("Idle");
    EXPECT_TRUE(kept->IsInState("Idle"));
}

// Each motion keeps one tween, played again at every entry: whether its last
// pass ended or another state stopped it in this very frame, the state entered
// again plays it once from where the node is, never twice in a frame.
TEST(ScreenAnimationTest, AStateEnteredAgainPlaysItsMotionsOnceFromWhereTheNodeIs) {
    auto root = Build(Badge);
    auto* animator = root->GetComponent<AnimatorComponent>();
    ASSERT_NE(animator, nullptr);
    AnimationRunner runner;
    runner.Add(*animator);
    const auto y = [&] { return root->Transform().AnchoredPosition.y; };

    struct Entry {
        const char* Name;
        float Played;  // seconds of the position's pass before Pop is left
        bool ClipEnds;  // left by its own exit, else stopped by Idle in the frame it is entered again
    };
    for (const Entry entry : {Entry{"after its clip ended", 0.4f, true}, Entry{"stopped mid-pass", 0.2f, false}}) {
        SCOPED_TRACE(entry.Name);
        animator->Machine().Play("Pop");
        const float start = y();
        runner.Update(entry.Played);
        const float here = y();
        EXPECT_NEAR(here, start + 10.0f * entry.Played / 0.4f, 1e-4f);
        if (entry.ClipEnds) {
            runner.Update(0.2f);
            ASSERT_TRUE(animator->Machine().IsInState("Idle"));
        }
        animator->Machine().Play("Idle");
        EXPECT_EQ(animator->RunningMotions(), 0u);
        animator->Machine().Play("Pop");  // by 10 from here, again
        EXPECT_EQ(animator->RunningMotions(), 3u);
        runner.Update(0.1f);
        EXPECT_NEAR(y(), here + 2.5f, 1e-4f);
        runner.Update(0.3f);
        EXPECT_NEAR(y(), here + 10.0f, 1e-4f);
        runner.Update(0.2f);  // back to Idle
        ASSERT_TRUE(animator->Machine().IsInState("Idle"));
    }
}

TEST(ScreenAnimationTest, ParticlesAreReadIntoTheNodesParticleSystem) {
    auto root = Build(R"({"root": {"name": "Burst", "particles": {"duration": 0.5, "looping": false,
        "startLifetime": 0.4, "startSpeed": 120, "startSize": 8, "startColor": "#FF000080", "rateOverTime": 0,
        "bursts": [{"time": 0, "count": 12}], "maxParticles": 24, "gravityY": -50, "direction": 45, "spread": 90,
        "seed": 7}}})");
    auto* component = root->GetComponent<ParticleComponent>();
    ASSERT_NE(component, nullptr);
    const ParticleSettings& settings = component->System().Settings();
    EXPECT_FLOAT_EQ(settings.Duration, 0.5f);
    EXPECT_FALSE(settings.Looping);
    EXPECT_FLOAT_EQ(settings.StartColor[0], 1.0f);
    EXPECT_NEAR(settings.StartColor[3], 128.0f / 255.0f, 1e-4f);
    ASSERT_EQ(settings.Bursts.size(), 1u);
    EXPECT_EQ(settings.Bursts[0].Count, 12);
    EXPECT_EQ(settings.MaxParticles, 24);
    EXPECT_EQ(settings.Seed, 7u);
    component->System().Play();
    component->System().Update(0.1f);
    EXPECT_EQ(component->System().Particles().size(), 12u);
}

std::string WithAnimator(const std::string& animator, const std::string& children = "[]") {
    return R"({"root": {"name": "R", "animator": )" + animator + R"(, "children": )" + children + "}}";
}

std::string Many(const std::string& member, const std::string& item, std::size_t count) {
    std::string list;
    for (std::size_t i = 0; i < count; ++i) {
        std::string entry = item;
        const auto at = entry.find('#');
        if (at != std::string::npos) entry.replace(at, 1, std::to_string(i));
        list += (i ? "," : "") + entry;
    }
    return "{\"" + member + "\": [" + list + "]}";
}

// Names a controller uses but lacks, and assets beyond the bounds, are refused
// when the screen loads, naming the file, the member and the name.
TEST(ScreenAnimationTest, AnAnimatorThatNamesWhatItLacksOrIsTooLargeIsRefusedNamingTheFileAndTheName) {
    const std::string states = R"("states": [{"name": "Idle"}, {"name": "Open"}])";
    struct Case {
        const char* What;
        std::string Screen;
        std::string Expected;
    };
    const std::vector<Case> cases = {
        {"a missing default", WithAnimator("{" + states + R"(, "default": "Closed"})"),
         "screens/T.json: root.animator: the default state \"Closed\" is not a state"},
        {"a transition to a missing state", WithAnimator("{" + states + R"(, "transitions": [{"to": "Shut"}]})"),
         "the state \"Shut\""},
        {"a transition from a missing state",
         WithAnimator("{" + states + R"(, "transitions": [{"from": "Gone", "to": "Open"}]})"), "the state \"Gone\""},
        {"a missing clip", WithAnimator(R"({"states": [{"name": "Idle", "clip": "Spin"}]})"), "the clip \"Spin\""},
        {"a missing parameter",
         WithAnimator("{" + states + R"(, "transitions": [{"to": "Open", "conditions": [{"parameter": "Go"}]}]})"),
         "the parameter \"Go\""},
        {"a state twice", WithAnimator(R"({"states": [{"name": "Idle"}, {"name": "Idle"}]})"),
         "root.animator.states[1].name: \"Idle\" is defined twice"},
        {"an unknown member", WithAnimator(R"({"layers": []})"), "root.animator.layers: unknown member"},
        {"too many states", WithAnimator(Many("states", R"({"name": "S#"})", AnimationAssets::MaxStates + 1)),
         "root.animator.states: at most 32 entries"},
        {"a motion's node missing",
         WithAnimator(R"({"states": [{"name": "Idle", "motions": [{"node": "Icon", "property": "scale", "to": 2}]}]})"),
         "no node at \"Icon\""},
        {"an alpha motion without a canvas group",
         WithAnimator(R"({"states": [{"name": "Idle", "motions": [{"node": "Icon", "property": "alpha", "to": 1}]}]})",
                      R"([{"name": "Icon"}])"),
         "an alpha motion needs a canvas group on \"Icon\""},
        {"a motion with both ends",
         WithAnimator(R"({"states": [{"name": "Idle", "motions": [{"property": "scale", "to": 2, "by": 1}]}]})"),
         "one of \"to\" and \"by\""},
        {"a negative length", WithAnimator(R"({"clips": [{"name": "C", "length": -1}]})"),
         "root.animator.clips[0].length"},
        {"too many particles", R"({"root": {"name": "P", "particles": {"maxParticles": 5000}}})",
         "root.particles.maxParticles"},
        {"a burst larger than the effect", R"({"root": {"name": "P", "particles": {"maxParticles": 10, "bursts": [{"count": 11}]}}})",
         "root.particles.bursts[0].count"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.What);
        const std::string failure = FailureOf(test.Screen);
        EXPECT_NE(failure.find(test.Expected), std::string::npos) << failure;
    }
}

}  // namespace
}  // namespace tindrel::ui
