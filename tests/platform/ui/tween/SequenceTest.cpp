/*
 * Checks how a Sequence plays tweens and callbacks on one timeline, by stepping a TweenRunner by
 * hand and reading the animated floats and a log of completions. SequenceRig builds the same
 * timeline for most tests, and the others make small sequences of their own. Items can be added
 * only before the first update, so extra callbacks go in ahead of Frames. A frame of 0 s starts
 * the timeline without moving it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/ui/tween/TweenRunner.h"

namespace tindrel::ui {
namespace {

// A sequence of three linear tweens and two callbacks, with a log of what
// completed when:
//   a: 0 -> 10 over 1 s, at 0           b: 0 -> 1 over 0.5 s, joined with a
//   "call" at 1 (appended)              c: 0 -> 4 over 1 s with a 0.5 s delay, appended at 1
//   "early" inserted at 0.25
// The sequence lasts 2.5 s.
struct SequenceRig {
    TweenRunner runner;
    float a = 0.0f, b = 0.0f, c = 0.0f;
    std::vector<std::string> log;
    // Made from runner, so it has to be declared after it.
    std::shared_ptr<Sequence> sequence = runner.CreateSequence();

    SequenceRig() {
        // Append places an item at the current end, Join at the start of the item appended before
        // it. So a and b both start at 0, the callback lands at 1 where a ends, and c takes 1 to
        // 2.5, its delay included.
        sequence->Append(Linear(a, 10.0f, 1.0f, "a"))
            .Join(Linear(b, 1.0f, 0.5f, "b"))
            .AppendCallback([this] { log.push_back("call"); })
            .Append(Linear(c, 4.0f, 1.0f, "c"));
        sequence->InsertCallback(0.25f, [this] { log.push_back("early"); });
        sequence->OnComplete([this] { log.push_back("sequence"); });
    }

    // The lambdas hold a reference to value and the rig's this, so a rig must not be moved while
    // its tweens live. The name is copied, as the parameter is gone by the time the callback runs.
    std::shared_ptr<Tween> Linear(float& value, float end, float duration, std::string name) {
        auto tween = runner.Value(0.0f, end, duration, [&value](const float& v) { value = v; });
        tween->SetEase(Ease::Linear).OnComplete([this, name] { log.push_back(name); });
        if (name == "c") tween->SetDelay(0.5f);
        return tween;
    }

    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) runner.Update(dt, dt);
    }
};

// The times are 0.25, 0.5, 1, 1, 2.5 and 2.5. On a tie, a completes before the callback placed at
// its end, and the sequence reports after its last item.
const std::vector<std::string> InTimeOrder{"early", "b", "a", "call", "c", "sequence"};

TEST(SequenceTest, AppendJoinInsertAndCallbacksPlayInTimelineOrder) {
    SequenceRig rig;
    EXPECT_FLOAT_EQ(rig.sequence->Duration(), 2.5f);
    rig.Frames(1, 0.0f);
    rig.Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(rig.a, 5.0f);
    EXPECT_FLOAT_EQ(rig.b, 1.0f);
    EXPECT_EQ(rig.log, (std::vector<std::string>{"early", "b"}));
    rig.Frames(4, 0.25f);  // 1.5 s: c's delay just over
    EXPECT_FLOAT_EQ(rig.a, 10.0f);
    EXPECT_FLOAT_EQ(rig.c, 0.0f);
    rig.Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(rig.c, 2.0f);
    rig.Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(rig.c, 4.0f);
    EXPECT_EQ(rig.log, InTimeOrder);
    EXPECT_FALSE(rig.sequence->IsActive());
    EXPECT_EQ(rig.runner.ActiveCount(), 0u);
}

TEST(SequenceTest, OneLongFrameStillRunsEveryItemToItsEndInOrder) {
    SequenceRig rig;
    // A single step passes the end of every item, yet the log has to match the one from small
    // steps.
    rig.Frames(1, 10.0f);
    EXPECT_FLOAT_EQ(rig.a, 10.0f);
    EXPECT_FLOAT_EQ(rig.b, 1.0f);
    EXPECT_FLOAT_EQ(rig.c, 4.0f);
    EXPECT_EQ(rig.log, InTimeOrder);
}

TEST(SequenceTest, ARestartingSequenceReplaysItsItemsFromTheirStart) {
    SequenceRig rig;
    rig.sequence->SetLoops(2, LoopType::Restart);
    rig.Frames(1, 0.0f);
    rig.Frames(11, 0.25f);  // 2.75 s: the second pass a quarter second in
    EXPECT_FLOAT_EQ(rig.a, 2.5f);
    EXPECT_FLOAT_EQ(rig.b, 0.5f);
    EXPECT_FLOAT_EQ(rig.c, 0.0f);  // back at its start value, its delay not yet reached
    rig.Frames(1, 10.0f);
    // The items report once per pass, the sequence only once, after the last pass.
    EXPECT_EQ(rig.log, (std::vector<std::string>{"early", "b", "a", "call", "c", "early", "b", "a", "call", "c",
                                                  "sequence"}));
}

TEST(SequenceTest, AYoyoSequencePlaysItsItemsBackwardsOnTheSecondPass) {
    SequenceRig rig;
    rig.sequence->SetLoops(2, LoopType::Yoyo);
    rig.Frames(1, 0.0f);
    rig.Frames(12, 0.25f);  // 3 s: half a second back from the end
    // On the way back 3 s stands for 2.5 - 0.5 = 2 s, which is 0.5 s after c's delay ends at 1.5,
    // so c is 4 * 0.5 = 2.
    EXPECT_FLOAT_EQ(rig.c, 2.0f);
    EXPECT_FLOAT_EQ(rig.a, 10.0f);
    rig.Frames(6, 0.25f);  // 4.5 s: 0.5 s from the start
    EXPECT_FLOAT_EQ(rig.c, 0.0f);
    EXPECT_FLOAT_EQ(rig.a, 5.0f);
    rig.Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(rig.a, 0.0f);
    EXPECT_FLOAT_EQ(rig.b, 0.0f);
    EXPECT_EQ(rig.log.back(), "sequence");
}

TEST(SequenceTest, KillStopsTheItemsAndKillCompletingRunsThemToTheirEnd) {
    {
        SequenceRig rig;
        rig.Frames(1, 0.0f);
        rig.Frames(1, 0.5f);
        rig.sequence->Kill();
        rig.sequence->Kill();
        rig.Frames(4, 0.5f);
        EXPECT_FLOAT_EQ(rig.a, 5.0f);
        EXPECT_FLOAT_EQ(rig.c, 0.0f);
        EXPECT_EQ(rig.log, (std::vector<std::string>{"early", "b"}));
    }
    {
        SequenceRig rig;
        rig.Frames(1, 0.0f);
        rig.Frames(1, 0.5f);
        rig.sequence->Kill(true);
        EXPECT_FLOAT_EQ(rig.a, 10.0f);
        EXPECT_FLOAT_EQ(rig.c, 4.0f);
        // The entries "early" and "b" were logged before the kill and must not come twice; the
        // rest is played out in timeline order.
        EXPECT_EQ(rig.log, InTimeOrder);
    }
}

TEST(SequenceTest, TimeScaleAndTheCallbackThatKillsItsSequence) {
    SequenceRig rig;
    rig.sequence->SetTimeScale(4.0f);
    rig.Frames(1, 0.0f);
    rig.Frames(1, 0.125f);  // half a second of sequence time
    EXPECT_FLOAT_EQ(rig.a, 5.0f);

    SequenceRig killed;
    // Falls inside the single 10 s frame below, so the kill arrives while the sequence is being
    // stepped. The end of a, the callback at 1 s and c must then not follow.
    killed.sequence->InsertCallback(0.75f, [&] { killed.sequence->Kill(); });
    killed.Frames(1, 0.0f);
    killed.Frames(1, 10.0f);
    EXPECT_FLOAT_EQ(killed.c, 0.0f);
    EXPECT_EQ(killed.log, (std::vector<std::string>{"early", "b"}));
}

TEST(SequenceTest, AnEmptySequenceCompletesOnItsFirstFrame) {
    TweenRunner runner;
    int completions = 0;
    // The returned handle is dropped at once, so the runner has to keep the sequence alive until
    // it completes.
    runner.CreateSequence()->OnComplete([&] { ++completions; });
    runner.Update(0.016f, 0.016f);
    EXPECT_EQ(completions, 1);
}

TEST(SequenceTest, ANestedTweenWhoseTargetGoesStopsAndTheSequenceGoesOn) {
    TweenRunner runner;
    auto target = std::make_shared<float>(0.0f);
    float after = 0.0f;
    auto sequence = runner.CreateSequence();
    sequence->Append(runner.To<float, float>(
        target, [](float& t) { return t; }, [](float& t, const float& v) { t = v; }, 1.0f, 1.0f));
    auto second = runner.Value(0.0f, 1.0f, 1.0f, [&](const float& v) { after = v; });
    second->SetEase(Ease::Linear);
    sequence->Append(second);
    runner.Update(0.0f, 0.0f);
    runner.Update(0.5f, 0.5f);
    target.reset();
    runner.Update(1.0f, 1.0f);
    // The sequence stands at 1.5 s, so second is 0.5 s in: the first item keeps its one-second
    // slot although its target went halfway through.
    EXPECT_FLOAT_EQ(after, 0.5f);
}

TEST(SequenceTest, OnlyFreshTweensGoInAndOnlyBeforeTheStart) {
    TweenRunner runner;
    auto tween = runner.Value(0.0f, 1.0f, 1.0f, [](const float&) {});
    auto first = runner.CreateSequence();
    // From here tween belongs to first, which bars it from another sequence.
    first->Append(tween);
    EXPECT_THROW(runner.CreateSequence()->Append(tween), core::InvalidOperationException);
    EXPECT_THROW(first->Append(first), core::InvalidOperationException);
    // Starts first, which closes it to new items, even a plain interval.
    runner.Update(0.1f, 0.1f);
    EXPECT_THROW(first->AppendInterval(1.0f), core::InvalidOperationException);
    auto started = runner.Value(0.0f, 1.0f, 1.0f, [](const float&) {});
    runner.Update(0.1f, 0.1f);
    EXPECT_THROW(runner.CreateSequence()->Join(started), core::InvalidOperationException);
}

}  // namespace
}  // namespace tindrel::ui
