/*
 * Checks what a loading list does when one of its steps throws: the failure is reported once,
 * later steps do not start, and a retry either runs the step again or is refused. The fixture's
 * test drives a LoadingProcessor by hand over a small application, where deferred work moves only
 * as frames are stepped. The remaining tests go through StartupRig and follow the failure to the
 * loading screen, whose buttons lead on to the game or back to the menu. A shared flag decides
 * whether the game container can be resolved, and clearing it lets a later load succeed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneDefinition.h"
#include "platform/rx/Disposable.h"
#include "startup/loading/LoadingProcessor.h"
#include "startup/loading/Process.h"
#include "startup/loading/RunContextProcess.h"
#include "startup/loading/WaitingFrameProcess.h"
#include "foundation/interfaces/WindowState.h"
#include "foundation/signals/SignalRequestFailed.h"
#include "tests/startup/StartupRig.h"

namespace tindrel::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Nothing binds it: a service that needs it cannot be made.
class IUnboundService {
public:
    virtual ~IUnboundService() = default;
};

// Deps names the constructor's argument for the container, so resolving this class means resolving
// the unbound interface first.
class NeedsUnboundService {
public:
    using Deps = di::Inject<IUnboundService>;
    explicit NeedsUnboundService(std::shared_ptr<IUnboundService>) {}
};

// Binds an eager service that cannot be resolved while Broken holds, so the
// container that installs it fails to start.
class BrokenBindingInstaller final : public di::Installer {
public:
    explicit BrokenBindingInstaller(std::shared_ptr<bool> broken) : _broken(std::move(broken)) {}
    void InstallBindings(di::Container& container) override {
        // The flag is read each time bindings are installed, not when the installer is made. A
        // test that keeps the other pointer to it can therefore change what the next container
        // gets.
        if (*_broken) container.Bind<NeedsUnboundService>().NonLazy();
    }

private:
    std::shared_ptr<bool> _broken;
};

// Throws from Do on its first run; completes at once after that.
class ThrowingStep final : public Process {
public:
    void Do(std::function<void()> onComplete) override {
        // The count goes up before the throw, so the second run sees 2 and completes. The failing
        // run never calls onComplete.
        if (++Runs == 1) throw std::runtime_error("the step could not start");
        onComplete();
    }
    int Runs = 0;
};

// Leaves its work to the next frame; that work throws on the first run.
class DeferredThrowingStep final : public Process {
public:
    explicit DeferredThrowingStep(std::shared_ptr<rx::Scheduler> scheduler) : _scheduler(std::move(scheduler)) {}
    void Do(std::function<void()> onComplete) override {
        ++Runs;
        // This work runs after Do has returned, where a throw can no longer pass through Do's
        // caller. Guard wraps the callback so that the failure is still reported as this step's
        // own.
        _timer = _scheduler->TimerFrame(1, Guard([this, onComplete = std::move(onComplete)] {
            // Disposed before the throw, so a failing run does not leave its timer behind when the
            // retry sets a new one.
            _timer.Dispose();
            if (Runs == 1) throw std::runtime_error("the frame's work failed");
            onComplete();
        }));
    }
    int Runs = 0;

private:
    std::shared_ptr<rx::Scheduler> _scheduler;
    rx::Disposable _timer;
};

// Stands after the step under test: it must start exactly when that step ends.
class CountingStep final : public IProcess {
public:
    void Do(std::function<void()> onComplete) override {
        ++Runs;
        onComplete();
    }
    int Runs = 0;
};

// An application with the game scene loaded; its "GameContext" runs on demand
// and fails to start while the broken binding is in.
class StepFailureTest : public ::testing::Test {
public:
    // The scene is registered before it is loaded, and the project context runs before both scene
    // and step need it. Loading is asynchronous, so two frames are stepped before a test body
    // begins.
    StepFailureTest() {
        engine::SceneDefinition game{"Game", {}};
        engine::SceneContextDefinition context;
        context.ObjectName = "GameContext";
        context.RunMode = engine::ContextRunMode::OnDemand;
        context.Add<BrokenBindingInstaller>(broken);
        game.Contexts.push_back(std::move(context));
        application.Registry().Add(std::move(game));
        application.Project().Run();
        application.Scenes().LoadSceneAsync("Game", engine::LoadSceneMode::Additive);
        Frames(2);
    }
    ~StepFailureTest() override {
        // Teardown goes the opposite way to the constructor: the scenes first, then the project
        // they were loaded under.
        application.Scenes().UnloadAll();
        application.Project().Dispose();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) application.Step(kFrame);
    }

    engine::Application application;
    std::shared_ptr<bool> broken = std::make_shared<bool>(true);
};

struct FailureCase {
    const char* Name;
    // Starts from the builder's DoProcess (false) or from the frame timer of a step before it (true).
    bool AfterAFrame;
    // Takes the fixture because some steps need its scheduler or scenes, which exist only once the
    // test is running.
    std::function<std::shared_ptr<IProcess>(StepFailureTest&)> Make;
    // Empty: the step completes and nothing fails.
    std::string FailedClass;
    std::string Reason;
    // Serves twice: as the flag expected in the failure, and as the answer expected from
    // RetryFailed.
    bool Retryable;
};

TEST_F(StepFailureTest, AStepWhoseWorkThrowsFailsOnceAndThenRetriesOrNeedsTheMenu) {
    const std::vector<FailureCase> cases = {
        {"throws in Do", false, [](StepFailureTest&) { return std::make_shared<ThrowingStep>(); }, "ThrowingStep",
         "the step could not start", true},
        {"throws in Do started from a timer", true, [](StepFailureTest&) { return std::make_shared<ThrowingStep>(); },
         "ThrowingStep", "the step could not start", true},
        {"throws in its deferred work", false,
         [](StepFailureTest& t) { return std::make_shared<DeferredThrowingStep>(t.application.SchedulerHandle()); },
         "DeferredThrowingStep", "the frame's work failed", true},
        {"the game context cannot resolve", true,
         [](StepFailureTest& t) { return std::make_shared<RunContextProcess>(t.application.ScenesHandle(), "GameContext"); },
         "RunContextProcess", "Unable to resolve", false},
        {"completes normally", true,
         [](StepFailureTest& t) { return std::make_shared<WaitingFrameProcess>(t.application.SchedulerHandle(), 1); },
         "", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        core::LogCapture log;
        auto processor = std::make_shared<LoadingProcessor>();
        auto after = std::make_shared<CountingStep>();
        // With a waiting step in front, the step under test is started from a scheduler callback.
        // A throw from its Do would then unwind towards the scheduler instead of towards
        // DoProcess.
        if (c.AfterAFrame) processor->AddProcess(std::make_shared<WaitingFrameProcess>(application.SchedulerHandle(), 1));
        processor->AddProcess(c.Make(*this)).AddProcess(after);
        std::vector<LoadingFailure> failures;
        // Subscribed before DoProcess, because a step that throws in Do can fail while that call
        // is still running.
        auto subscription = processor->Failed().Subscribe([&](const LoadingFailure& f) { failures.push_back(f); });

        processor->DoProcess();
        // No case chains more than two one-frame waits, one in front and one of its own, so three
        // frames leave room to finish.
        Frames(3);
        EXPECT_FALSE(log.Contains("[Scheduler]")) << "nothing may end at the engine's boundary";

        if (c.FailedClass.empty()) {
            EXPECT_TRUE(failures.empty());
            EXPECT_EQ(processor->CurrentState(), LoadingProcessor::State::Drained);
            EXPECT_EQ(after->Runs, 1);
            continue;
        }
        // Must stop the test here, since the checks below read the first element.
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].ProcessClassName, c.FailedClass);
        // Searched for as a part of the text, because the container's message may say more than
        // the case names.
        EXPECT_NE(failures[0].Reason.find(c.Reason), std::string::npos) << failures[0].Reason;
        EXPECT_EQ(failures[0].Retryable, c.Retryable);
        EXPECT_EQ(processor->CurrentState(), LoadingProcessor::State::Failed);
        EXPECT_EQ(after->Runs, 0) << "the list stops on the failed step";

        // A failure that cannot be retried must be refused here, and the refusal must leave the
        // list in its failed state with the last step still unrun.
        EXPECT_EQ(processor->RetryFailed(), c.Retryable);
        Frames(3);
        // The throwing steps fail only while Runs is 1, so their retry adds no second failure, and
        // a refused retry must not report the old one again.
        EXPECT_EQ(failures.size(), 1u) << "one failure, one report";
        if (c.Retryable) {
            EXPECT_EQ(processor->CurrentState(), LoadingProcessor::State::Drained) << "the retry ran the step again";
            EXPECT_EQ(after->Runs, 1);
        } else {
            EXPECT_EQ(processor->CurrentState(), LoadingProcessor::State::Failed);
            EXPECT_EQ(after->Runs, 0);
        }
    }
}

TEST(StepFailureInTheGameTest, AGameContainerThatCannotResolveLeadsBackToTheMenuAndInAgain) {
    auto broken = std::make_shared<bool>(true);
    StartupRig rig(true, {engine::MakeInstaller<BrokenBindingInstaller>(broken)});
    ASSERT_TRUE(rig.Until([&] { return rig.InMenu(); }));
    // Taken before the game is tried, as the baseline for the container count after the way back.
    const auto inMenu = rig.Count();
    std::vector<LoadingFailure> failures;
    auto subscription =
        rig.Loading().LoadingFailed().Subscribe([&](const LoadingFailure& failure) { failures.push_back(failure); });

    // The load is accepted even though it is bound to fail: the failure comes later, when the game
    // context is run.
    ASSERT_TRUE(rig.Loading().LoadGame(false));
    ASSERT_TRUE(rig.Until([&] { return !failures.empty(); }));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].ProcessClassName, "RunContextProcess");
    EXPECT_FALSE(failures[0].Retryable);
    EXPECT_FALSE(rig.Loading().CurrentProcessor()->IsRunning()) << "a failed load does not block the way back";
    // The player is told on the loading screen, the scene on show.
    di::Container* loading = rig.SceneContainer(GameComposition::LoadScreenContextName);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->Resolve<WindowState>()->Name, "LoadingFailure");
    EXPECT_NE(rig.Element("Menu"), nullptr);

    ASSERT_TRUE(rig.Click("Retry")) << "the context cannot run twice: the retry goes by the menu";
    ASSERT_TRUE(rig.Until([&] { return rig.InMenu(); }));
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(rig.Count().Children, inMenu.Children) << "the half-built game container went with its scene";

    *broken = false;
    // With the flag cleared the installer binds nothing, so the new game container resolves and
    // the failure count stays at 1.
    ASSERT_TRUE(rig.Loading().LoadGame(false));
    EXPECT_TRUE(rig.Until([&] { return rig.InGame(); }));
    EXPECT_EQ(failures.size(), 1u);
}

// A failed reply: the loading screen's notice offers both ways on, by its buttons.
TEST(StepFailureInTheGameTest, TheNoticesRetryAsksAgainAndItsMenuButtonGoesBack) {
    for (const bool retry : {true, false}) {
        SCOPED_TRACE(retry ? "retry" : "menu");
        StartupRig rig;
        // Leaves the settings request without a reply, so the load waits on it until the test
        // fires the failure itself.
        rig.Silent = {"GetApplicationSettings"};
        ASSERT_TRUE(rig.Until([&] { return rig.InMenu(); }));
        ASSERT_TRUE(rig.Loading().LoadGame(false));
        // The failure may be fired only once the request is out; before that no step would be
        // waiting for it.
        ASSERT_TRUE(rig.Until([&] { return rig.Api->Count("GetApplicationSettings") == 1; }));
        rig.Composition->ProjectContainer().Bus().Fire(
            SignalRequestFailed(RequestType::ApplicationSettings, ValtorApiErrorCode::InvalidSecureKey));
        ASSERT_TRUE(rig.Until([&] { return rig.Element("Retry") != nullptr; }, 10));
        EXPECT_EQ(rig.SceneContainer(GameComposition::LoadScreenContextName)->Resolve<WindowState>()->Name,
                  "LoadingFailure");

        // Must come before the click: the retry sends the request again, and this time it needs a
        // reply to reach the game.
        rig.Silent.clear();
        ASSERT_TRUE(rig.Click(retry ? "Retry" : "Menu"));
        EXPECT_EQ(rig.Element("Retry"), nullptr) << "the notice closed";
        if (retry) {
            EXPECT_TRUE(rig.Until([&] { return rig.InGame(); }));
            // One request from the first attempt and one from the retry. The way back to the menu
            // sends none, so the count there stays at 1.
            EXPECT_EQ(rig.Api->Count("GetApplicationSettings"), 2u);
        } else {
            EXPECT_TRUE(rig.Until([&] { return rig.InMenu(); }));
            EXPECT_EQ(rig.Api->Count("GetApplicationSettings"), 1u);
        }
    }
}

}  // namespace
}  // namespace tindrel::testing
