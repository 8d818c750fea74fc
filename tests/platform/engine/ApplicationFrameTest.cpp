/*
 * Drives an application by hand, one Step per frame with a chosen length, and checks what happens
 * in which order and at what time. A shared recorder collects one line from each callback or
 * service stage, so a frame can be compared as a list of strings. The tests cover the order of
 * stages, failures inside them, game time against real time, deferred callbacks, focus and pause,
 * quitting and delayed destruction. Scene loads, destroys and next-frame callbacks are requests
 * that take effect in a later stage or frame, which is why most checks come after a Step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "tests/platform/engine/EngineTestKit.h"

namespace tindrel::engine {
namespace {

using testing::Recorder;
using testing::StageContext;
using testing::StageService;

// One application with something recording in every stage of a frame: a
// project service, a scene ("World") whose context ran on load, a posted input,
// a pump, both kinds of timer, a next-frame callback, a deferred destroy, the
// completion of an earlier scene load and a scene ("Extra") loading this frame.
struct FrameRig {
    // The order matters. Bindings and scenes are registered before the project runs, and World is
    // loaded with a frame of its own so that its context is already ticking. Early is then
    // requested and stepped once, which leaves its completion to be raised in the following frame,
    // the recorded one.
    FrameRig() {
        app.Project().Add<testing::FunctionInstaller>([this](di::Container& container) {
            container.Bind<StageService>().FromInstance(std::make_shared<StageService>(recorder, "project"));
        });
        app.Registry().Add({"World", {StageContext("WorldContext", recorder, "world")}});
        app.Registry().Add({"Early", {}});
        app.Registry().Add({"Extra", {StageContext("ExtraContext", recorder, "extra")}});
        app.Project().Run();

        app.Scenes().LoadSceneAsync("World", LoadSceneMode::Additive);
        app.Step(0.0f);
        early = app.Scenes().LoadSceneAsync("Early", LoadSceneMode::Additive);
        app.Step(0.0f);
        // Drops what the two warm-up frames wrote, so the comparison covers the recorded frame
        // alone.
        recorder->Lines.clear();
    }

    void RunRecordedFrame() {
        app.PostInput([this] { recorder->Write("input"); });
        pump = app.AddPump("Pump", [this] { recorder->Write("pump"); });
        // A delay of 0 makes both timers due in the coming frame.
        scaledTimer = app.Scheduler().Timer(0.0f, [this] { recorder->Write("timer scaled"); });
        realTimer = app.Scheduler().RealTimeTimer(0.0f, [this] { recorder->Write("timer real"); });
        app.NextFrame([this] { recorder->Write("next frame"); });
        auto doomed = std::make_shared<SceneObject>("Doomed");
        destroyed = doomed->Destroyed().Subscribe([this] { recorder->Write("destroyed"); });
        // Queued for the end of the frame, so "destroyed" comes after "next frame" in the expected
        // lines.
        app.Destroy(doomed);
        earlyCompleted = early->Completed().Subscribe([this] { recorder->Write("early completed"); });
        app.Scenes().LoadSceneAsync("Extra", LoadSceneMode::Additive);

        // Exactly one fixed step long, so each fixed line appears once. A frame of length 0 would
        // leave the fixed stage out.
        app.Step(EngineTime::FixedStep);
    }

    // Declared before app and so destroyed after it: callbacks that reach the recorder through
    // this still find it while the application is taken down.
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    Application app;
    std::shared_ptr<AsyncOperation> early;
    rx::Disposable pump, scaledTimer, realTimer, destroyed, earlyCompleted;
};

// Serves as the expected order and as the list of points to fail at, so each text must match what
// the recorder is given. Within a stage the project comes before the world. Extra is initialized
// at the end of the frame and gets its first tick in the next one.
const std::vector<std::string> ExpectedFrame{
    "input",        "pump",       "timer scaled", "timer real",      "fixed project",   "fixed world",
    "tick project", "tick world", "late project", "late world",      "next frame",      "destroyed",
    "early completed", "initialize extra",
};

TEST(ApplicationFrameTest, EveryStageRunsOnceInFrameOrder) {
    FrameRig rig;
    rig.RunRecordedFrame();
    EXPECT_EQ(rig.recorder->Lines, ExpectedFrame);
}

TEST(ApplicationFrameTest, AFailureAtAnyBoundaryIsLoggedAndTheFrameGoesOn) {
    for (const auto& stage : ExpectedFrame) {
        SCOPED_TRACE(stage);
        FrameRig rig;
        rig.recorder->ThrowAt = stage;
        core::LogCapture log;

        rig.RunRecordedFrame();

        // The failing stage is in the list too: its line is written before the throw, and the
        // stages after it still run.
        EXPECT_EQ(rig.recorder->Lines, ExpectedFrame);
        std::vector<std::string> errors;
        for (const auto& record : log.Records()) {
            if (record.Level == core::LogLevel::Error) errors.push_back(record.Text);
        }
        // Stops the test unless there is exactly one error, since errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].front(), '[');
        EXPECT_NE(errors[0].find("failed at " + stage), std::string::npos) << errors[0];

        // The next frame runs normally, the failed scene context's services included.
        rig.recorder->ThrowAt.clear();
        rig.recorder->Lines.clear();
        rig.app.Step(0.0f);
        EXPECT_EQ(rig.recorder->CountOf("tick project"), 1u);
        // This is the first tick of extra, and it must come even when its own initialize was the
        // stage that failed.
        EXPECT_EQ(rig.recorder->CountOf("tick extra"), 1u);
    }
}

TEST(ApplicationFrameTest, TaggedFailuresKeepTheirOwnTag) {
    Application app;
    core::LogCapture log;
    // This text already begins with a tag in brackets, so it is logged without a second one in
    // front. The untagged failure of the pump gets the name given to AddPump.
    app.PostInput([] { throw core::InvalidOperationException("[HangarsManager] There is no hangar with such item!"); });
    auto pump = app.AddPump("WebRequestService", [] { throw std::runtime_error("transport gone"); });
    app.Step(0.0f);
    EXPECT_TRUE(log.Contains("[HangarsManager] There is no hangar with such item!"));
    EXPECT_FALSE(log.Contains("[Application] [HangarsManager]"));
    EXPECT_TRUE(log.Contains("[WebRequestService] transport gone"));
}

// Counts fixed steps per frame for a run of frames.
TEST(ApplicationFrameTest, FixedStepsFollowAccumulatedScaledTime) {
    struct Case {
        const char* title;
        float timeScale;
        std::vector<float> frames;
        // One entry for each entry of frames.
        std::vector<int> stepsPerFrame;
    };
    // Steps are 0.02 s long and the remainder is kept. For two 60 s frames, each capped at a third
    // of a second: 0.333 / 0.02 gives 16 steps and leaves 0.013; the next frame has 0.347 and
    // gives 17. At scale 3 the capped frame becomes 1 s, worth 50 steps, of which 17 run. The rest
    // is dropped, or the following 0.02 s frame would hit 17 again instead of running 0.06 / 0.02
    // = 3.
    const std::vector<Case> cases{
        {"one step per 0.02 s frame", 1.0f, {0.02f, 0.02f, 0.02f}, {1, 1, 1}},
        {"a long frame runs every step it covers", 1.0f, {0.1f}, {5}},
        {"a frame moves game time by a third of a second at most", 1.0f, {60.0f, 60.0f}, {16, 17}},
        {"a fast time scale runs 17 steps at most and drops the rest", 3.0f, {1.0f, 0.02f}, {17, 3}},
        {"short frames add up", 1.0f, {0.01f, 0.01f, 0.005f, 0.015f}, {0, 1, 0, 1}},
        {"the remainder carries over", 1.0f, {0.05f, 0.01f}, {2, 1}},
        {"float frame lengths do not lose a step", 1.0f, {0.06f, 1.0f / 60.0f, 1.0f / 60.0f, 1.0f / 60.0f}, {3, 0, 1, 1}},
        {"half speed halves the steps", 0.5f, {0.1f, 0.02f}, {2, 1}},
        {"time scale 0 runs none", 0.0f, {0.1f, 1.0f}, {0, 0}},
        {"a negative or infinite frame counts as 0", 1.0f, {-1.0f, std::numeric_limits<float>::infinity(), std::nanf("")}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto recorder = std::make_shared<Recorder>();
        // A new application for each case, because time left over from one case would otherwise
        // add steps to the next.
        Application app;
        app.Project().Add<testing::FunctionInstaller>([&](di::Container& container) {
            container.Bind<StageService>().FromInstance(std::make_shared<StageService>(recorder, "project"));
        });
        app.Project().Run();
        app.Time().SetTimeScale(c.timeScale);
        std::vector<int> steps;
        for (float frame : c.frames) {
            // Cleared per frame, so the count below belongs to this frame and is not a running
            // total.
            recorder->Lines.clear();
            app.Step(frame);
            steps.push_back(static_cast<int>(recorder->CountOf("fixed project")));
        }
        EXPECT_EQ(steps, c.stepsPerFrame);
    }
}

// A phone waking after a minute asleep: game time moves on by the cap, real time by the minute.
TEST(ApplicationFrameTest, ALongFrameCapsGameTimeButNotRealTime) {
    Application app;
    int scaledFired = 0;
    int realFired = 0;
    auto scaled = app.Scheduler().Timer(1.0f, [&] { ++scaledFired; });
    auto real = app.Scheduler().RealTimeTimer(1.0f, [&] { ++realFired; });

    app.Step(60.0f);

    EXPECT_FLOAT_EQ(app.Time().DeltaTime(), EngineTime::MaximumDeltaTime);
    EXPECT_DOUBLE_EQ(app.Time().Time(), EngineTime::MaximumDeltaTime);
    EXPECT_FLOAT_EQ(app.Time().UnscaledDeltaTime(), 60.0f);
    EXPECT_DOUBLE_EQ(app.Time().UnscaledTime(), 60.0);
    // A third of a second of game time does not reach the 1 s delay. Real time goes far past it,
    // yet the timer fires once and not sixty times.
    EXPECT_EQ(scaledFired, 0);
    EXPECT_EQ(realFired, 1);
}

TEST(ApplicationFrameTest, TimeScaleZeroStopsGameTimeButNotRealTimeTimers) {
    Application app;
    int scaledFired = 0;
    int realFired = 0;
    auto scaled = app.Scheduler().Interval(0.5f, [&] { ++scaledFired; });
    auto real = app.Scheduler().RealTimeInterval(0.5f, [&] { ++realFired; });
    app.Time().SetTimeScale(0.0f);

    for (int i = 0; i < 4; ++i) app.Step(0.5f);

    EXPECT_EQ(scaledFired, 0);
    EXPECT_EQ(realFired, 4);
    // Frames are counted even while game time stands still.
    EXPECT_EQ(app.Time().FrameCount(), 4);
    EXPECT_DOUBLE_EQ(app.Time().Time(), 0.0);
    EXPECT_DOUBLE_EQ(app.Time().UnscaledTime(), 2.0);
    EXPECT_FLOAT_EQ(app.Time().DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(app.Time().UnscaledDeltaTime(), 0.5f);

    // Back to normal speed from the next frame on.
    app.Time().SetTimeScale(2.0f);
    // The result, 0.25 * 2 = 0.5, is above the cap of a third of a second: the cap applies to the
    // frame length before scaling. It also completes the 0.5 s interval, which had gathered
    // nothing during the four frames at scale 0.
    app.Step(0.25f);
    EXPECT_EQ(scaledFired, 1);
    EXPECT_FLOAT_EQ(app.Time().DeltaTime(), 0.5f);

    EXPECT_THROW(app.Time().SetTimeScale(-1.0f), core::ArgumentOutOfRangeException);
    EXPECT_THROW(app.Time().SetTimeScale(std::nanf("")), core::ArgumentOutOfRangeException);
    // A refused value leaves the last accepted scale in force.
    EXPECT_FLOAT_EQ(app.Time().TimeScale(), 2.0f);
}

TEST(ApplicationFrameTest, DeferredCallbacksRunInTheFrameAfterTheyWereMade) {
    auto recorder = std::make_shared<Recorder>();
    Application app;
    // Adds the frame number to each line. The first Step already shows 1, so the count goes up
    // before the callbacks run.
    auto write = [&](const std::string& what) {
        recorder->Write(what + " @" + std::to_string(app.Time().FrameCount()));
    };

    app.NextFrame([&] { write("next frame made before the first frame"); });
    app.PostInput([&] {
        write("input");
        // Input posted while input is being handled waits for the next frame, so a callback that
        // posts itself again cannot keep one frame going for ever.
        app.PostInput([&] { write("input posted by input"); });
        // Made in frame 1 before that frame's next-frame stage, yet due in frame 2: a callback
        // made inside a frame skips the rest of it. The one made before the first Step runs in
        // frame 1.
        app.NextFrame([&] {
            write("next frame made by input");
            app.NextFrame([&] { write("next frame made by next frame"); });
        });
    });
    // More frames than the callbacks need, so one that ran twice would show up as an extra line.
    for (int i = 0; i < 4; ++i) app.Step(0.0f);

    EXPECT_EQ(recorder->Lines, (std::vector<std::string>{
                                   "input @1",
                                   "next frame made before the first frame @1",
                                   "input posted by input @2",
                                   "next frame made by input @2",
                                   "next frame made by next frame @3",
                               }));
}

TEST(ApplicationFrameTest, FocusAndPauseAreRaisedOnChangeOnly) {
    Application app;
    std::vector<std::string> heard;
    auto focus = app.FocusChanged().Subscribe([&](const bool& value) { heard.push_back(value ? "focus" : "blur"); });
    auto pause = app.PauseChanged().Subscribe([&](const bool& value) { heard.push_back(value ? "pause" : "resume"); });
    // Subscribed between two working listeners, to show that its exception does not keep the later
    // one from being called.
    auto failing = app.FocusChanged().Subscribe([](const bool&) { throw std::runtime_error("listener failed"); });
    auto late = app.FocusChanged().Subscribe([&](const bool&) { heard.push_back("after the failing one"); });
    core::LogCapture log;

    app.SetFocus(true);  // already focused
    app.SetFocus(false);
    app.SetPause(true);
    app.SetPause(true);
    app.SetPause(false);
    app.SetFocus(true);

    EXPECT_EQ(heard, (std::vector<std::string>{"blur", "after the failing one", "pause", "resume", "focus",
                                               "after the failing one"}));
    // The failing listener throws once per focus change, and there were two changes. The repeated
    // SetFocus and SetPause calls raise nothing.
    EXPECT_EQ(log.Count(core::LogLevel::Error), 2u);
    EXPECT_TRUE(app.IsFocused());
    EXPECT_FALSE(app.IsPaused());
}

TEST(ApplicationFrameTest, QuitInsideAFrameEndsItAtTheEndOfThatFrame) {
    auto recorder = std::make_shared<Recorder>();
    Application app;
    app.Project().Add<testing::FunctionInstaller>([&](di::Container& container) {
        container.Bind<StageService>().FromInstance(std::make_shared<StageService>(recorder, "project"));
    });
    app.Registry().Add({"World", {StageContext("WorldContext", recorder, "world")}});
    app.Project().Run();
    app.Scenes().LoadSceneAsync("World", LoadSceneMode::Single);
    app.Step(0.0f);
    auto quitting = app.Quitting().Subscribe([&] { recorder->Write("quitting"); });
    recorder->Lines.clear();

    app.NextFrame([&] { app.Quit(); });
    app.Step(0.0f);

    // No fixed lines, as the frame has length 0. Quitting is raised while both contexts are still
    // alive; then the scene is disposed before the project.
    EXPECT_EQ(recorder->Lines, (std::vector<std::string>{"tick project", "tick world", "late project", "late world",
                                                         "quitting", "dispose world", "dispose project"}));
    EXPECT_FALSE(app.IsRunning());
    EXPECT_EQ(app.Scenes().SceneCount(), 0u);
    recorder->Lines.clear();
    // Long enough for five fixed steps, so a frame loop that was still running would leave lines
    // here.
    app.Step(0.1f);
    EXPECT_TRUE(recorder->Lines.empty());
}

TEST(ApplicationFrameTest, DestroyWaitsForTheEndOfTheFrame) {
    Application app;
    auto object = std::make_shared<SceneObject>("View");
    auto other = std::make_shared<SceneObject>("Child");
    int destroyedEvents = 0;
    // Starts as true, so the check below also fails if the callback that sets it never runs.
    bool destroyedDuringFrame = true;
    auto subscription = object->Destroyed().Subscribe([&] {
        ++destroyedEvents;
        app.Destroy(other);  // destroyed in the same end of frame
    });
    app.PostInput([&] { app.Destroy(object); });
    // Runs in the same frame as the input above but in a later stage, after Destroy was called and
    // before it takes effect.
    app.NextFrame([&] { destroyedDuringFrame = object->IsDestroyed(); });

    app.Step(0.0f);
    app.Step(0.0f);

    EXPECT_FALSE(destroyedDuringFrame);
    EXPECT_TRUE(object->IsDestroyed());
    EXPECT_TRUE(other->IsDestroyed());
    EXPECT_FALSE(object->IsActive());
    EXPECT_EQ(destroyedEvents, 1);

    // Ignored on a destroyed object, which stays inactive for good.
    object->SetActive(true);
    EXPECT_FALSE(object->IsActive());
    bool lateHeard = false;
    // Subscribing after the fact calls the handler at once, inside Subscribe, so code that comes
    // late does not wait for an event that has passed.
    auto late = object->Destroyed().Subscribe([&] { lateHeard = true; });
    EXPECT_TRUE(lateHeard);
    EXPECT_NE(object->InstanceId(), other->InstanceId());
}

}  // namespace
}  // namespace tindrel::engine
