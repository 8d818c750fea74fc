/*
 * Runs the whole startup headless, from the menu scene through the loading steps to the playable
 * game, with a recording API in place of a server. An extra installer puts a tickable into the
 * project container; each tick it looks through the calls recorded since the last one and fires
 * the matching success signals on the project's bus. The composition is driven by a GameRunner
 * with a pacer of fixed frame time, and the outcome is read from the captured log and the list of
 * recorded calls. A second test covers the composition before it runs: what it reports and which
 * calls it refuses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/FramePacer.h"
#include "app/GameRunner.h"
#include "app/StartupComposition.h"
#include "ecs/generated/Contexts.h"
#include "foundation/content/ContentLoader.h"
#include "foundation/content/settings/VersionSetting.h"
#include "foundation/signals/SignalActualVersion.h"
#include "foundation/signals/SignalApplicationInitializationSuccess.h"
#include "foundation/signals/SignalServerSaveProgressResult.h"
#include "foundation/signals/SignalTokenValidationSuccess.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/Hooks.h"
#include "platform/di/Installer.h"
#include "platform/engine/Application.h"
#include "tests/startup/StartupRig.h"

namespace tindrel::testing {
namespace {

// A backend with nothing stored, answering each request in the frame after it
// was made: the menu flow's sign-in and the backup here, the loading's in the rig.
class AnsweringBackend final : public di::ITickable {
public:
    // The project container is held by reference and must outlive this object, which uses the
    // container's bus on each tick.
    AnsweringBackend(std::shared_ptr<RecordingValtorApiManager> api, di::Container& project)
        : _api(std::move(api)), _project(project) {}

    void Tick() override {
        di::SignalBus& bus = _project.Bus();
        // The size is read again on each pass, so a call that a signal handler records during Fire
        // is answered in this same tick. The branches do not touch `call` after firing, since a
        // growing list could leave the reference invalid.
        for (size_t i = _menuAnswered; i < _api->Calls.size(); ++i) {
            const std::string& call = _api->Calls[i];
            if (call == "ActualVersion") {
                bus.Fire(SignalActualVersion(_version, ValtorApiErrorCode::Success));
            } else if (call == "TokenValidation") {
                // A player of no bought status holds Standart, 2 as the backend numbers it.
                TokenValidationReply reply;
                reply.Membership = 2;
                bus.Fire(SignalTokenValidationSuccess(reply, ValtorApiErrorCode::Success));
            } else if (call == "ApplicationInitialization") {
                bus.Fire(SignalApplicationInitializationSuccess(ApplicationInitializationReply{},
                                                                ValtorApiErrorCode::Success));
            } else if (call == "SaveProgress") {
                bus.Fire(SignalServerSaveProgressResult(ValtorApiErrorCode::Success));
            }
        }
        _menuAnswered = _api->Calls.size();
        // The loading's requests sit in the same list of calls but are tracked by an index of
        // their own, so moving the menu's mark past them does not hide them from the rig.
        AnswerLoadingRequests(*_api, bus, _loadingAnswered);
    }

private:
    std::shared_ptr<RecordingValtorApiManager> _api;
    di::Container& _project;
    // The version the content pack's client has, so the menu goes on.
    int32_t _version = ContentLoader(ContentFolder()).Load<VersionSetting>()->Version;
    size_t _menuAnswered = 0;
    size_t _loadingAnswered = 0;
};

class AnsweringInstaller final : public di::Installer {
public:
    explicit AnsweringInstaller(std::shared_ptr<RecordingValtorApiManager> api) : _api(std::move(api)) {}
    void InstallBindings(di::Container& container) override {
        // The backend is built with the container it is installed into, so its signals go out on
        // the bus of that container, and it shares the recorder that the test inspects.
        container.Bind<di::ITickable>().FromInstance(std::make_shared<AnsweringBackend>(_api, container));
    }

private:
    std::shared_ptr<RecordingValtorApiManager> _api;
};

class ManualPacer final : public app::IFramePacer {
public:
    // Returns at once with a constant step instead of waiting for real time, so a run of 300
    // frames stands for five seconds of game time and goes as fast as the machine allows.
    float NextFrame() override { return 1.0f / 60.0f; }
};

struct Rig {
    Rig() {
        CompositionExtensions extensions = TestExtensions(Api, Clock);
        // A local copy of the pointer lets the lambda share ownership of the recorder without
        // capturing the rig itself.
        auto api = Api;
        extensions.Project.push_back(
            [api]() -> std::unique_ptr<di::Installer> { return std::make_unique<AnsweringInstaller>(api); });
        // The extensions are moved away here, so the installer has to be added before this line.
        Composition = std::make_unique<app::StartupComposition>(std::move(extensions));
        Options.Headless = true;
        Options.Content = ContentFolder();
        Options.AcceptPrivacyPolicy = true;
    }
    // The contexts are one shared instance for the process, so they are reset to keep one test's
    // entities out of the next. This body runs before the members, the composition among them, are
    // destroyed.
    ~Rig() { Contexts::sharedInstance().Reset(); }

    std::shared_ptr<RecordingValtorApiManager> Api = std::make_shared<RecordingValtorApiManager>();
    std::shared_ptr<ManualTimeProvider> Clock = std::make_shared<ManualTimeProvider>(1'700'000'000'000);
    std::unique_ptr<app::StartupComposition> Composition;
    app::AppOptions Options;
};

// Keeps the loading step lines whole and in log order, so the first and last entries are the first
// and last steps reported.
std::vector<std::string> StepLines(const core::LogCapture& log) {
    std::vector<std::string> steps;
    for (const auto& line : log.Lines()) {
        if (line.starts_with("[tindrel] Loading step ")) steps.push_back(line);
    }
    return steps;
}

TEST(StartupComposition, RunsFromTheMenuFlowThroughTheLoadingIntoThePlayableGameAndBacksUp) {
    Rig rig;
    rig.Options.FrameLimit = 300;
    // The capture has to exist before the run, because the steps and errors are checked from its
    // lines.
    core::LogCapture log;
    ManualPacer pacer;
    app::GameRunner runner(*rig.Composition, rig.Options, pacer);

    const int exitCode = runner.Run();
    std::string lines;
    // The joined log is attached to the checks below, so a failed run shows what led up to it.
    for (const auto& line : log.Lines()) lines += line + "\n";
    ASSERT_EQ(exitCode, 0) << lines;
    const auto steps = StepLines(log);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front().rfind("[tindrel] Loading step SceneLoadingProcess", 0), 0u)
        << "the menu flow hands over to the game's loading: " << steps.front();
    // Only the start of the line is compared, as text may follow the step's name. This being the
    // last step reported is how the test knows that the loading went through to its end.
    EXPECT_EQ(steps.back().rfind("[tindrel] Loading step GameActiveFocusProcess", 0), 0u) << steps.back();
    EXPECT_EQ(log.Count(core::LogLevel::Error), 0u) << lines;
    EXPECT_EQ(rig.Api->Count("ActualVersion"), 1u);
    std::string calls;
    for (const auto& call : rig.Api->Calls) calls += call + " ";
    ASSERT_FALSE(rig.Api->Calls.empty());
    // The run stops at its 300th frame, and the save made on stopping must be the last request
    // recorded.
    EXPECT_EQ(rig.Api->Calls.back(), "SaveProgress") << "the frame limit's save goes to the backend: " << calls;
}

TEST(StartupComposition, ReportsNothingBeforeComposingAndRefusesASaveWithoutTheGame) {
    Rig rig;
    EXPECT_EQ(rig.Composition->FirstScene(), LoadLevelService::MenuScene);
    EXPECT_FALSE(rig.Composition->CurrentStep());
    EXPECT_FALSE(rig.Composition->IsPlayable());
    // With no game entered there is no progress to save, so the call throws instead of sending an
    // empty save.
    EXPECT_THROW(rig.Composition->SaveGame(), core::InvalidOperationException);

    engine::Application application;
    rig.Composition->Compose(application, rig.Options);
    EXPECT_FALSE(rig.Composition->CurrentStep()) << "the project container has not run";
    // A composition can be composed once; repeating it, even with the same application and
    // options, is refused.
    EXPECT_THROW(rig.Composition->Compose(application, rig.Options), core::InvalidOperationException);
    application.Project().Dispose();
}

}  // namespace
}  // namespace tindrel::testing
