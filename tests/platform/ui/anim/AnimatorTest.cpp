/*
 * Drives the animator through one small state machine, stepping it by hand with Update and
 * checking its current state, its progress through the clip and the listeners that fired. The
 * tests each build their own Animator from Controller(), so no state, parameter or listener
 * carries over. Transitions are taken inside Update: a test sets a trigger or a bool first and
 * sees the effect after the next step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/ui/anim/Animator.h"

namespace tindrel::ui {
namespace {

using Mode = AnimatorConditionMode;
using Type = AnimatorParameterType;

// An opening box, a tap finger and a ring: clip-ended transitions, a trigger
// from any state and a bool both ways.
std::shared_ptr<AnimatorController> Controller() {
    auto c = std::make_shared<AnimatorController>();
    c->Clips = {{"BoxDrop", 1.0f, false}, {"BoxOpen", 0.5f, false}, {"Tap", 0.4f, true}, {"RingShow", 0.3f, false}};
    // Name, clip and speed. Idle has no clip, so only a condition leads out of it. Show runs at
    // double speed, which ends its 0.3 s clip after 0.15 s.
    c->States = {{"Idle", "", 1.0f}, {"Drop", "BoxDrop", 1.0f}, {"Open", "BoxOpen", 1.0f},
                 {"Tap", "Tap", 1.0f}, {"Show", "RingShow", 2.0f}};
    c->Parameters = {{"Open", Type::Trigger, 0.0f}, {"Click", Type::Bool, 0.0f}, {"Show", Type::Trigger, 0.0f},
                     {"Item", Type::Int, 3.0f}};
    // Source, target, conditions, whether the exit time counts, and that time as a fraction of the
    // clip. An empty source stands for any state.
    c->Transitions = {
        {"", "Show", {{"Show", Mode::If, 0.0f}}, false, 1.0f},
        {"Drop", "Idle", {}, true, 1.0f},
        {"Idle", "Open", {{"Open", Mode::If, 0.0f}}, false, 1.0f},
        {"Open", "Idle", {}, true, 1.0f},
        {"Idle", "Tap", {{"Click", Mode::If, 0.0f}}, false, 1.0f},
        {"Tap", "Idle", {{"Click", Mode::IfNot, 0.0f}}, false, 1.0f},
        {"Show", "Open", {}, true, 1.0f},
    };
    return c;
}

TEST(AnimatorTest, ClipLengthsComeFromTheTableAndAMissingClipIsZero) {
    Animator animator(Controller());
    EXPECT_FLOAT_EQ(animator.GetClipLength("BoxDrop"), 1.0f);
    EXPECT_FLOAT_EQ(animator.GetClipLength("BoxOpen"), 0.5f);
    EXPECT_FLOAT_EQ(animator.GetClipLength("NoSuchClip"), 0.0f);
    EXPECT_FLOAT_EQ(animator.GetStateLength("Drop"), 1.0f);
    // Controller() marks no default state; a new animator starts in Idle, the first one listed.
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST(AnimatorTest, AStateIsLeftWhenItsClipEndsAtTheAnimatorSpeed) {
    for (const float speed : {1.0f, 4.0f}) {
        SCOPED_TRACE(speed);
        Animator animator(Controller());
        animator.SetSpeed(speed);
        std::vector<std::string> events;
        // The listener records the current state to pin down the order: by the time exit listeners
        // run, the animator is already in the state it moves to, hence "exit Idle" below.
        auto exit = animator.OnStateExit("Drop", [&] { events.push_back("exit " + animator.CurrentState()); });
        auto enter = animator.OnStateEnter("Drop", [&] { events.push_back("enter"); });
        animator.Play("Drop", -1, 0.0f);
        // BoxDrop lasts 1 s, so this is 8 steps at speed 1 and 2 at speed 4. Steps of 1/8 s are
        // exact in binary, so the sum meets the clip's end on the last step without rounding. The
        // loop stops one step short of it.
        const int frames = static_cast<int>(8.0f / speed);  // the clip's length in frames of 1/8 s
        for (int i = 1; i < frames; ++i) animator.Update(0.125f);
        EXPECT_EQ(events, (std::vector<std::string>{"enter"}));
        EXPECT_TRUE(animator.IsInState("Drop"));
        animator.Update(0.125f);
        EXPECT_EQ(events, (std::vector<std::string>{"enter", "exit Idle"}));
    }
}

TEST(AnimatorTest, TimePlayedPastAnExitGoesOnInTheNextStateAndPlayingAgainRestarts) {
    Animator animator(Controller());
    animator.SetTrigger("Open");
    animator.Update(0.1f);
    EXPECT_TRUE(animator.IsInState("Open"));
    animator.Play("Drop");
    animator.Update(0.75f);
    animator.Play("Drop");  // the current state again: from its start, without leaving it
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.0f);
    // Starts half-way through the 1 s clip. The next 0.25 s brings it to 0.75 only, so it is the
    // trigger, not the clip's end, that leaves Drop.
    animator.Play("Drop", -1, 0.5f);
    animator.SetTrigger("Show");
    // The step that takes the trigger leaves Show at its start: 0.25 s at double speed would
    // already have run past its 0.3 s clip.
    animator.Update(0.25f);  // from any state at once
    EXPECT_TRUE(animator.IsInState("Show"));
    EXPECT_FALSE(animator.GetBool("Show"));  // triggers are used up
    // The surplus is handed on as clip time: 0.3 s of the 0.4 s finishes RingShow, and the
    // remaining 0.1 s is a fifth of BoxOpen's 0.5 s.
    animator.Update(0.2f);  // 0.4 s of a 0.3 s clip at the state's double speed
    EXPECT_TRUE(animator.IsInState("Open"));
    EXPECT_NEAR(animator.NormalizedTime(), 0.1f / 0.5f, 1e-5f);
}

TEST(AnimatorTest, TriggersWaitForATransitionAndBoolsHoldBothWays) {
    Animator animator(Controller());
    animator.Play("Drop");
    animator.SetTrigger("Open");  // no transition from Drop uses it: it waits
    // One step may take several transitions: Drop to Idle at the clip's end, then Idle to Open by
    // the waiting trigger.
    animator.Update(1.0f);
    EXPECT_TRUE(animator.IsInState("Open"));  // Drop ended into Idle, which took the trigger
    // Plays BoxOpen to its end and so returns to Idle, the only state from which Click leads to
    // Tap.
    animator.Update(0.5f);
    animator.SetBool("Click", true);
    animator.Update(0.1f);
    EXPECT_TRUE(animator.IsInState("Tap"));
    animator.Update(2.0f);
    EXPECT_TRUE(animator.IsInState("Tap"));  // a looping clip with no exit time stays
    // The hash of a name addresses the same parameter as the name itself.
    animator.SetBool(Animator::StringToHash("Click"), false);
    animator.Update(0.1f);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(animator.GetInteger("Item"), 3);
    animator.SetInteger("Item", 5);
    EXPECT_EQ(animator.GetInteger("Item"), 5);
}

TEST(AnimatorTest, UnknownNamesAreLoggedOnceAndIgnored) {
    core::LogCapture log;
    Animator animator(Controller());
    animator.Play("Nowhere");
    // Repeated on purpose: four calls with two unknown names must give two warnings, not four.
    animator.Play("Nowhere");
    animator.SetBool("Missing", true);
    animator.SetBool("Missing", true);
    EXPECT_FALSE(animator.GetBool("Missing"));
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(log.Count(core::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains("[Animator] State 'Nowhere' does not exist"));
    EXPECT_TRUE(log.Contains("[Animator] Parameter 'Missing' does not exist"));
}

TEST(AnimatorTest, AListenerMayDisposeItselfAndHandlesOutliveTheAnimator) {
    // Declared outside the block so that it is still held when the animator has been destroyed.
    rx::Disposable late;
    {
        Animator animator(Controller());
        int exits = 0;
        rx::Disposable exit;
        // The handle exists before it is assigned, so the lambda can capture it by reference and
        // dispose it while the animator is still calling its listeners. The second listener on
        // Drop keeps the list from being empty during that removal.
        exit = animator.OnStateExit("Drop", [&] {
            ++exits;
            exit.Dispose();
        });
        late = animator.OnStateExit("Drop", [] {});
        animator.Play("Drop");
        animator.Update(1.0f);
        // Leaves Drop a second time; the count stays at 1 because the first exit ended the
        // subscription.
        animator.Play("Drop");
        animator.Update(1.0f);
        EXPECT_EQ(exits, 1);
    }
    late.Dispose();
}

}  // namespace
}  // namespace tindrel::ui
