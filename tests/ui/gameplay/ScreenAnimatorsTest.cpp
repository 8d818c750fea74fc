/*
 * Loads real screen files from the source tree and plays their animators, to make sure the states,
 * clips and parameters used by the controllers exist and behave as those expect. A fixture
 * instantiates a screen under a canvas and hands out the state machine of one node; the tests then
 * set parameters or play states and advance time by hand with Update. No real time passes, so the
 * results don't depend on the speed of the machine running them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/anim/Animator.h"
#include "platform/ui/anim/AnimatorComponent.h"
#include "platform/ui/screens/ViewBinder.h"
#include "ui/framework/lootbox/ChestViews.h"
#include "ui/framework/lootbox/LootboxOpenAnimations.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/gameplay/cards/CoachPlatformView.h"

namespace tindrel {
namespace {

// The animators the opening, the chest, the wheel and the coach platform play
// come from their screen files. Their controllers wait on these states and set
// these parameters: a screen that lost one would leave a step waiting for ever
// (the machine only warns of a name it lacks).
struct ScreenAnimators : ::testing::Test {
    ui::Animator& Load(const std::string& screen, const std::string& path) {
        // Keeps the root in the fixture, because the returned reference points into it and must
        // stay valid until the test ends. An empty path stands for the screen's root itself.
        roots.push_back(stage.Screens().Instantiate(screen, canvas.get()));
        return ui::ViewBinder(*roots.back(), screen).Get<ui::AnimatorComponent>(path).Machine();
    }

    // Must be declared before canvas, whose initialiser uses it; the roots come last and so are
    // released first.
    UiStage stage{std::filesystem::path(TINDREL_SOURCE_DIR) / "content", nullptr};
    std::shared_ptr<ui::Node> canvas = stage.AddCanvas("Canvas", 0);
    std::vector<std::shared_ptr<ui::Node>> roots;
};

TEST_F(ScreenAnimators, EachOpeningStepPlaysItsClipOnceAndThenRestsInIdle) {
    using A = LootboxOpenAnimations;
    ui::Animator& animator = Load("AnimationLootboxOpen", "");
    EXPECT_TRUE(animator.IsInState(A::Idle));
    // The steps share one animator, and each begins in Idle because the step before it is checked
    // to end there.
    for (std::string_view state : {A::LootboxDrop, A::LootboxOpening, A::RewardAppearance, A::RewardDisappeare,
                                   A::JackpotAppearance, A::JackpotDisappeare, A::AllRewardsAppearance}) {
        SCOPED_TRACE(std::string(state));
        animator.Play(state);
        ASSERT_TRUE(animator.IsInState(state));
        const float length = animator.GetStateLength(state);
        ASSERT_GT(length, 0.0f) << "a step of no length would end before it is seen";
        // Stops short of the end, then goes past it: for a clip of 2 seconds the updates reach 1.8
        // and then 2.2, so the state must hold at the first and be left at the second.
        animator.Update(length * 0.9f);
        EXPECT_TRUE(animator.IsInState(state));
        animator.Update(length * 0.2f);
        EXPECT_TRUE(animator.IsInState(A::Idle)) << "leaving the state is the end of the step";
    }
}

TEST_F(ScreenAnimators, TheChestPlaysItsTwoClipsWhichHaveALength) {
    ui::Animator& animator = Load("ChestOpen", "");
    for (const char* clip : {ChestOpenView::StartClip, ChestOpenView::FinishClip}) {
        SCOPED_TRACE(clip);
        animator.Play(clip, -1, 0.0f);
        EXPECT_TRUE(animator.IsInState(clip));
        EXPECT_GT(animator.GetClipLength(clip), 0.0f) << "the chest waits for the clip's length";
    }
}

TEST_F(ScreenAnimators, TheWheelsRingsTurnSelectAndResetEachOnItsOwnAndTheSwitchShowsGold) {
    ui::Animator& simple = Load("FortunesWheel", "Panel/SimpleRing");
    // Takes the other two machines from the screen just loaded. Another Load would create a second
    // wheel, and the check that the rings don't affect each other would prove nothing.
    ui::Animator& gold = ui::ViewBinder(*roots.back(), "Test").Get<ui::AnimatorComponent>("Panel/GoldRing").Machine();
    ui::Animator& wheelSwitch = ui::ViewBinder(*roots.back(), "Test").Get<ui::AnimatorComponent>("Panel").Machine();
    for (ui::Animator* ring : {&simple, &gold}) {
        ui::Animator& other = ring == &simple ? gold : simple;
        EXPECT_TRUE(ring->IsInState("Idle"));
        ring->SetTrigger("Rotating");
        ring->Update(0.1f);
        EXPECT_TRUE(ring->IsInState("Rotating"));
        // Advances the other ring as well: a trigger that had leaked into it would show only after
        // an update.
        other.Update(0.1f);
        EXPECT_TRUE(other.IsInState("Idle")) << "each ring has its own machine";
        ring->Update(5.0f);
        EXPECT_TRUE(ring->IsInState("Rotating")) << "the rotation loops until the selection";
        ring->SetInteger("SelectedItem", 3);
        EXPECT_EQ(ring->GetInteger("SelectedItem"), 3);
        ring->SetBool("Select", true);
        ring->Update(0.1f);
        EXPECT_TRUE(ring->IsInState("Selected"));
        // The bool keeps its value until it is changed, so it is taken back before the reset. The
        // ring must end in Idle, since on the second pass it is the other one, which is expected
        // to rest there.
        ring->SetBool("Select", false);
        ring->SetTrigger("Reset");
        ring->Update(0.1f);
        EXPECT_TRUE(ring->IsInState("Idle"));
    }
    // Turning both rings has left the switch in its starting state, so it too runs apart from
    // them.
    EXPECT_TRUE(wheelSwitch.IsInState("Simple"));
    wheelSwitch.SetBool("isGold", true);
    wheelSwitch.Update(0.1f);
    EXPECT_TRUE(wheelSwitch.IsInState("Gold"));
    wheelSwitch.SetBool("isGold", false);
    wheelSwitch.Update(0.1f);
    EXPECT_TRUE(wheelSwitch.IsInState("Simple"));
}

TEST_F(ScreenAnimators, ThePlatformIsReadyWhileItsCoachIs) {
    ui::Animator& animator = Load("CoachPlatform", "");
    EXPECT_TRUE(animator.IsInState("Idle"));
    animator.SetBool(CoachPlatformView::ReadyToActive, true);
    // Setting the parameter alone doesn't move the machine; the change of state comes with the
    // next update. The same holds for the way back, which needs no separate trigger, only the bool
    // being false.
    animator.Update(0.1f);
    EXPECT_TRUE(animator.IsInState("Ready"));
    animator.SetBool(CoachPlatformView::ReadyToActive, false);
    animator.Update(0.1f);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

}  // namespace
}  // namespace tindrel
