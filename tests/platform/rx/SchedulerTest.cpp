/*
 * Steps a Scheduler by hand and checks which callbacks ran, in which frame and in what order. Each
 * Update call is one frame and carries a scaled and a real-time duration; timers follow one of
 * these clocks or count frames, and value watches are compared after the frame's timers. Nothing
 * depends on the wall clock, so the expected frame numbers are exact. A timer lives as long as its
 * Disposable, which is why the tests keep handles even when they never use them again.
 */
#include "platform/rx/Scheduler.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace tindrel::rx;
using tindrel::core::LogCapture;

namespace {

// The two arguments of one Update call; they differ when the time scale is not 1, for example 0
// and 0.5 while the game stands still.
struct Frame {
    float scaled;
    float unscaled;
};

std::vector<Frame> Frames(int count, float scaled, float unscaled) { return std::vector<Frame>(count, Frame{scaled, unscaled}); }

using Start = std::function<Disposable(Scheduler&, std::function<void()>)>;

// Runs the frames and returns the numbers (from 1) of the frames in which the timer fired.
std::vector<int> FiringFrames(const Start& start, const std::vector<Frame>& frames) {
    Scheduler scheduler;
    std::vector<int> fired;
    // FrameCount already includes the running frame inside a callback, so a timer firing in the
    // first Update records 1. The handle stays in a local because dropping it would cancel the
    // timer before the loop.
    auto timer = start(scheduler, [&] { fired.push_back(static_cast<int>(scheduler.FrameCount())); });
    for (const auto& frame : frames) scheduler.Update(frame.scaled, frame.unscaled);
    return fired;
}

}  // namespace

TEST(Scheduler, TimersFireOnTheirClock) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        Start start;
        std::vector<Frame> frames;
        std::vector<int> expected;
    };
    // These helpers bind only the delay or period. The scheduler comes later as an argument, so
    // FiringFrames can give each case a fresh one whose clocks start at zero.
    auto timer = [](float s) { return [s](Scheduler& x, std::function<void()> a) { return x.Timer(s, std::move(a)); }; };
    auto interval = [](float s) { return [s](Scheduler& x, std::function<void()> a) { return x.Interval(s, std::move(a)); }; };
    auto realTimer = [](float s) { return [s](Scheduler& x, std::function<void()> a) { return x.RealTimeTimer(s, std::move(a)); }; };
    auto realInterval = [](float s) {
        return [s](Scheduler& x, std::function<void()> a) { return x.RealTimeInterval(s, std::move(a)); };
    };
    auto frameTimer = [](int n) { return [n](Scheduler& x, std::function<void()> a) { return x.TimerFrame(n, std::move(a)); }; };
    auto frameInterval = [](int n) {
        return [n](Scheduler& x, std::function<void()> a) { return x.IntervalFrame(n, std::move(a)); };
    };
    // A repeating timer counts its next period from the frame it fired in. With period 1 and
    // frames of 0.4 it fires at 1.2 (frame 3) and is next due at 2.2, reached at 2.4 (frame 6);
    // counting from the ideal 1.0 would give frame 5. The long frame of 3.5 fires once instead of
    // catching up three times, and the next due time, 4.5, is reached in frame 3. In the last case
    // the NaN and negative frames add nothing, so the delay of 1 is met only by the third.
    const std::vector<Case> cases = {
        {"one-shot after its delay", timer(1.0f), Frames(8, 0.25f, 0.25f), {4}},
        {"one-shot of 0 runs next frame", timer(0.0f), Frames(3, 0.1f, 0.1f), {1}},
        {"negative one-shot runs next frame", timer(-2.0f), Frames(3, 0.1f, 0.1f), {1}},
        {"float frames add up to the delay", timer(0.3f), Frames(5, 0.1f, 0.1f), {3}},
        {"repeating: first fire one period after start", interval(1.0f), Frames(6, 0.5f, 0.5f), {2, 4, 6}},
        {"repeating: next due follows the firing frame", interval(1.0f), Frames(6, 0.4f, 0.4f), {3, 6}},
        {"repeating: a long frame fires once", interval(1.0f), {{3.5f, 3.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}}, {1, 3}},
        {"scaled one-shot stands still at time scale 0", timer(1.0f), Frames(10, 0.0f, 0.5f), {}},
        {"scaled repeating stands still at time scale 0", interval(1.0f), Frames(10, 0.0f, 0.5f), {}},
        {"real-time one-shot runs at time scale 0", realTimer(1.0f), Frames(4, 0.0f, 0.5f), {2}},
        {"real-time repeating runs at time scale 0", realInterval(1.0f), Frames(4, 0.0f, 0.5f), {2, 4}},
        {"real-time ignores a fast time scale", realTimer(1.0f), Frames(4, 2.0f, 0.5f), {2}},
        {"frame timer of 1", frameTimer(1), Frames(3, 0.0f, 0.0f), {1}},
        {"frame timer of 3", frameTimer(3), Frames(5, 0.0f, 0.0f), {3}},
        {"frame timer of 0 runs next frame", frameTimer(0), Frames(3, 0.0f, 0.0f), {1}},
        {"every 2 frames", frameInterval(2), Frames(6, 0.0f, 0.0f), {2, 4, 6}},
        {"bad frame durations count as 0", timer(1.0f), {{nan, nan}, {-5.0f, -5.0f}, {1.0f, 1.0f}}, {3}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(FiringFrames(test.start, test.frames), test.expected);
    }
}

TEST(Scheduler, NonPositivePeriodsAreRefusedAndLogged) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        Start start;
    };
    // Zero and negative values are refused only as periods; a one-shot takes them as "next frame",
    // as the table in the previous test shows. NaN is refused for both kinds, because it gives no
    // usable due time.
    const std::vector<Case> cases = {
        {"interval 0", [](Scheduler& s, std::function<void()> a) { return s.Interval(0.0f, std::move(a)); }},
        {"interval -1", [](Scheduler& s, std::function<void()> a) { return s.Interval(-1.0f, std::move(a)); }},
        {"interval NaN", [&](Scheduler& s, std::function<void()> a) { return s.Interval(nan, std::move(a)); }},
        {"real-time interval 0", [](Scheduler& s, std::function<void()> a) { return s.RealTimeInterval(0.0f, std::move(a)); }},
        {"frame interval 0", [](Scheduler& s, std::function<void()> a) { return s.IntervalFrame(0, std::move(a)); }},
        {"frame interval -3", [](Scheduler& s, std::function<void()> a) { return s.IntervalFrame(-3, std::move(a)); }},
        {"one-shot NaN", [&](Scheduler& s, std::function<void()> a) { return s.Timer(nan, std::move(a)); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // A new capture for each case, in place before the timer is requested, makes the count of
        // one line below belong to this refusal alone.
        LogCapture capture;
        Scheduler scheduler;
        int fired = 0;
        auto handle = test.start(scheduler, [&] { ++fired; });
        EXPECT_FALSE(handle.IsActive());
        EXPECT_EQ(scheduler.PendingCount(), 0u);
        // Five frames give a wrongly accepted timer the chance to fire, and show that a refusal is
        // not logged again on later frames.
        for (int i = 0; i < 5; ++i) scheduler.Update(1.0f, 1.0f);
        EXPECT_EQ(fired, 0);
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_TRUE(capture.Contains("[Scheduler]"));
        EXPECT_TRUE(capture.Contains("refused"));
    }
}

TEST(Scheduler, DisposingFromInsideCallbacksIsSafe) {
    Scheduler scheduler;
    std::vector<std::string> log;
    // Declared before the timers because the callbacks capture these handles by reference.
    // Callbacks run only from Update, so every handle is assigned before a callback uses it.
    Disposable own, other, watched;

    // A repeating timer that stops itself on its second tick.
    int ticks = 0;
    own = scheduler.Interval(1.0f, [&] {
        log.push_back("own");
        if (++ticks == 2) own.Dispose();
    });
    // Two timers due in the same frame: the first stops the second before it runs.
    Disposable first = scheduler.Timer(0.5f, [&] {
        log.push_back("first");
        other.Dispose();
    });
    // Both timers are due at 0.5 and ties run in creation order, so "first" gets to dispose this
    // one although the same frame has already made it due.
    other = scheduler.Timer(0.5f, [&] { log.push_back("other"); });
    // Disposing it by replacement, inside its own callback.
    watched = scheduler.IntervalFrame(1, [&] {
        log.push_back("frame");
        // The assignment destroys the handle of the callback that is running right now, so the
        // timer is cancelled from within its own call.
        watched = Disposable();
    });

    for (int i = 0; i < 4; ++i) scheduler.Update(1.0f, 1.0f);
    // Frame 1 runs "first" (due at 0.5), then "own" (due at 1.0), then the frame timer. Frame 2
    // runs "own" for the second and last time, and frames 3 and 4 find nothing left.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "own", "frame", "own"}));
    EXPECT_EQ(scheduler.PendingCount(), 0u);

    // Handles outliving their scheduler do nothing.
    auto orphan = std::make_unique<Scheduler>();
    Disposable late = orphan->Timer(1.0f, [] {});
    orphan.reset();
    late.Dispose();
}

TEST(Scheduler, WorkCreatedInsideACallbackWaitsForTheNextFrame) {
    Scheduler scheduler;
    std::vector<std::string> log;
    // Holds the handles made inside the callback; as plain temporaries they would be dropped at
    // once and cancel their timers.
    CompositeDisposable created;
    Disposable parent = scheduler.Timer(0.0f, [&] {
        log.push_back("parent@" + std::to_string(scheduler.FrameCount()));
        created += scheduler.Timer(0.0f, [&] { log.push_back("timer@" + std::to_string(scheduler.FrameCount())); });
        created += scheduler.TimerFrame(1, [&] { log.push_back("frame@" + std::to_string(scheduler.FrameCount())); });
        // Real-time timers run later in a frame than scaled ones, so a zero delay made here could
        // still come due in frame 1. The rule that new work waits has to hold for each of the
        // three clocks.
        created += scheduler.RealTimeTimer(0.0f, [&] { log.push_back("real@" + std::to_string(scheduler.FrameCount())); });
    });
    scheduler.Update(1.0f, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"parent@1"}));
    scheduler.Update(1.0f, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"parent@1", "timer@2", "frame@2", "real@2"}));
}

TEST(Scheduler, WithinAFrameScaledRunsBeforeRealTimeAndEarlierDueFirst) {
    Scheduler scheduler;
    std::vector<std::string> log;
    CompositeDisposable timers;
    // One Update of 1 second makes all five due. This one is created first and has the shortest
    // delay, yet runs last: due times are compared only within a clock, and the clocks run as
    // scaled, frame, real-time.
    timers += scheduler.RealTimeTimer(0.1f, [&] { log.push_back("real"); });
    timers += scheduler.Timer(0.9f, [&] { log.push_back("late"); });
    timers += scheduler.TimerFrame(1, [&] { log.push_back("frame"); });
    timers += scheduler.Timer(0.3f, [&] { log.push_back("early"); });
    timers += scheduler.Timer(0.3f, [&] { log.push_back("early, made later"); });
    scheduler.Update(1.0f, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "early, made later", "late", "frame", "real"}));
}

TEST(Scheduler, FailingCallbackIsLoggedAndTheFrameGoesOn) {
    LogCapture capture;
    Scheduler scheduler;
    int failures = 0;
    int after = 0;
    // A throw does not end the repetition: the timer is armed again and fails once in each of the
    // two frames.
    Disposable failing = scheduler.Interval(1.0f, [&] {
        ++failures;
        throw std::runtime_error("keep-alive broke");
    });
    // Same period but created later, so it runs right after the failing timer in each frame and
    // shows that the exception did not cut the frame short.
    Disposable next = scheduler.Interval(1.0f, [&] { ++after; });
    // Calling Update from a callback is a programming error, reported the same way.
    Disposable nested = scheduler.Timer(1.0f, [&] { scheduler.Update(1.0f, 1.0f); });
    scheduler.Update(1.0f, 1.0f);
    scheduler.Update(1.0f, 1.0f);
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(after, 2);
    // The refused nested Update adds no frame, so only the two outer calls are counted.
    EXPECT_EQ(scheduler.FrameCount(), 2);
    EXPECT_TRUE(capture.Contains("[Scheduler] Timer callback failed: keep-alive broke"));
    EXPECT_TRUE(capture.Contains("Update called from inside a scheduler callback"));
}

TEST(Scheduler, EveryValueChangedHandsOnTheFirstValueThenChangesOncePerFrame) {
    Scheduler scheduler;
    int level = 1;
    std::vector<int> shown;
    // The getter is read and the handler called during this call, before any Update, so the first
    // value arrives at once.
    Disposable watch = scheduler.EveryValueChanged([&] { return level; }, [&](const int& v) { shown.push_back(v); });
    EXPECT_EQ(shown, (std::vector<int>{1}));

    scheduler.Update(0.1f, 0.1f);  // unchanged
    level = 2;
    level = 3;  // two changes between frames: only the value at the frame counts
    // The value is compared with the last one handed on, 1, so the handler hears 3 and never the 2
    // in between.
    scheduler.Update(0.1f, 0.1f);
    level = 2;
    level = 3;  // changed and back within a frame: nothing to tell
    scheduler.Update(0.1f, 0.1f);
    EXPECT_EQ(shown, (std::vector<int>{1, 3}));

    // Runs after the frame's timers, so a value set by a timer shows in the same frame.
    Disposable timer = scheduler.Timer(0.0f, [&] { level = 4; });
    // A frame of zero length still runs due timers and compares watched values.
    scheduler.Update(0.0f, 0.0f);
    EXPECT_EQ(shown, (std::vector<int>{1, 3, 4}));

    // Stops itself from inside its handler.
    Disposable text;
    std::string email = "a";
    std::vector<std::string> seen;
    text = scheduler.EveryValueChanged([&] { return email; }, [&](const std::string& v) {
        seen.push_back(v);
        // The first value "a" is handed on before text is assigned. The handle is disposed only on
        // "ab", which comes from a later Update, when text already holds this watch.
        if (v == "ab") text.Dispose();
    });
    email = "ab";
    scheduler.Update(0.1f, 0.1f);
    email = "abc";
    scheduler.Update(0.1f, 0.1f);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "ab"}));

    watch.Dispose();
    level = 9;
    scheduler.Update(0.1f, 0.1f);
    EXPECT_EQ(shown, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

// Many timers, most of them disposed (some outside a frame, some from inside a
// callback), the rest re-arming at different periods: what is left fires in
// due order, ties in creation order, and the count of pending work follows.
TEST(Scheduler, DueOrderSurvivesMassDisposalAndReArming) {
    Scheduler scheduler;
    std::vector<int> fired;
    std::vector<Disposable> timers;
    for (int i = 0; i < 300; ++i) {
        // Periods 1, 2 or 3 s: ids with the same period tie on every firing.
        timers.push_back(scheduler.Interval(static_cast<float>(1 + i % 3), [&fired, i] { fired.push_back(i); }));
    }
    for (int i = 0; i < 300; ++i) {
        if (i % 10 >= 3) timers[static_cast<size_t>(i)].Dispose();  // 210 of them, before any frame
    }
    EXPECT_EQ(scheduler.PendingCount(), 90u);
    // From inside a callback: the first one due ends every other survivor with period 3.
    Disposable ender = scheduler.Timer(0.5f, [&] {
        for (int i = 0; i < 300; ++i) {
            if (i % 10 < 3 && i % 3 == 2) timers[static_cast<size_t>(i)].Dispose();
        }
    });

    std::vector<int> expected;
    for (int second = 1; second <= 6; ++second) {
        fired.clear();
        scheduler.Update(1.0f, 1.0f);
        if (second == 1) continue;  // the ender's frame: checked by what follows
        expected.clear();
        for (int i = 0; i < 300; ++i) {
            const int period = 1 + i % 3;
            // Going through the ids upwards gives creation order. Second 2 expects 0, 1, 10, 12,
            // 21, 22 and so on: period 1 and period 2 timers mix by id, although the former were
            // re-armed a second later than the latter. Second 3 expects only period 1: 0, 12, 21,
            // 30 and so on.
            if (i % 10 < 3 && period != 3 && second % period == 0) expected.push_back(i);
        }
        EXPECT_EQ(fired, expected) << "second " << second;
    }
    size_t alive = 0;
    for (int i = 0; i < 300; ++i) alive += i % 10 < 3 && i % 3 != 2 ? 1 : 0;
    // The one-shot ender has fired, so it no longer counts as pending.
    EXPECT_EQ(scheduler.PendingCount(), alive);
}
