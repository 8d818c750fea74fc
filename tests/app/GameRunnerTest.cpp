#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/FramePacer.h"
#include "app/GameRunner.h"
#include "app/IGameComposition.h"
#include "foundation/signals/SignalError.h"
#include "foundation/signals/SignalServerSaveProgressResult.h"
#include "foundation/storage/DataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/Hooks.h"
#include "platform/di/Installer.h"
#include "platform/engine/Application.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "tests/support/foundation/PersistenceRig.h"

namespace tindrel::testing {
namespace {

using Lines = std::vector<std::string>;

class CountingPacer final : public app::IFramePacer {
public:
    float NextFrame() override {
        ++Frames;
        return 1.0f / 60.0f;
    }
    int Frames = 0;
};

// A start told frame by frame: which loading step runs, when the game is
// playable, when a notice comes and how the backup is answered.
class ScriptedComposition final : public app::IGameComposition {
public:
    // Step i runs during frame i + 1.
    std::vector<app::LoadingStep> Steps;
    int PlayableAt = 4;
    std::optional<int> NoticeAt;
    // None: the backup is never answered.
    std::optional<ValtorApiErrorCode> BackupAnswer = ValtorApiErrorCode::Success;
    // A periodic backup of the game, answered with success at that frame.
    std::optional<int> EarlierBackupAt;
    bool ComposeThrows = false;

    std::shared_ptr<prefs::IPlayerPrefs> Prefs = std::make_shared<prefs::MemoryPlayerPrefs>();
    int Frame = 0;
    int Saves = 0;

    void Compose(engine::Application& application, const app::AppOptions&) override {
        if (ComposeThrows) throw core::InvalidOperationException("[ProjectInstaller] Nothing binds IGameSettings");
        application.Project().Add<Installer>(*this);
        engine::SceneDefinition menu;
        menu.Name = "Menu";
        application.Registry().Add(std::move(menu));
    }
    std::string FirstScene() const override { return "Menu"; }
    std::optional<app::LoadingStep> CurrentStep() const override {
        if (Steps.empty() || Frame == 0) return std::nullopt;
        return Steps[std::min<std::size_t>(Frame - 1, Steps.size() - 1)];
    }
    bool IsPlayable() const override { return Frame >= PlayableAt; }
    void SaveGame() override {
        ++Saves;
        _saveAnswerAt = Frame + 2;
    }

private:
    class Ticker final : public di::ITickable {
    public:
        explicit Ticker(std::function<void()> tick) : _tick(std::move(tick)) {}
        void Tick() override { _tick(); }

    private:
        std::function<void()> _tick;
    };

    class Installer final : public di::Installer {
    public:
        explicit Installer(ScriptedComposition& owner) : _owner(owner) {}
        void InstallBindings(di::Container& container) override {
            container.DeclareSignal<SignalError>();
            container.DeclareSignal<SignalServerSaveProgressResult>();
            container.Bind<IDataService>().FromInstance(std::make_shared<DataService>(_owner.Prefs));
            di::SignalBus& bus = container.Bus();
            container.Bind<di::ITickable>().FromInstance(
                std::make_shared<Ticker>([this, &bus]() { _owner.Tick(bus); }));
        }

    private:
        ScriptedComposition& _owner;
    };

    void Tick(di::SignalBus& bus) {
        ++Frame;
        if (NoticeAt && Frame == *NoticeAt) bus.Fire(SignalError(ErrorType::Error, "Error.UnknownError (7)"));
        if (EarlierBackupAt && Frame == *EarlierBackupAt) {
            bus.Fire(SignalServerSaveProgressResult(ValtorApiErrorCode::Success));
        }
        if (_saveAnswerAt && Frame == *_saveAnswerAt && BackupAnswer) {
            bus.Fire(SignalServerSaveProgressResult(*BackupAnswer));
        }
    }

    std::optional<int> _saveAnswerAt;
};

app::AppOptions Headless(std::optional<int64_t> frames = 10) {
    app::AppOptions options;
    options.Headless = true;
    options.FrameLimit = frames;
    return options;
}

struct RunResult {
    int ExitCode;
    Lines Log;
    int Frames;
};

RunResult RunWith(ScriptedComposition& composition, app::AppOptions options) {
    core::LogCapture capture;
    CountingPacer pacer;
    app::GameRunner runner(composition, std::move(options), pacer);
    int code = runner.Run();
    Lines lines;
    for (const auto& line : capture.Lines()) {
        if (line.starts_with("[tindrel]")) lines.push_back(line);
    }
    return {code, lines, pacer.Frames};
}

TEST(GameRunner, ReachesTheGameLogsEachStepPlaysToTheLimitAndSaves) {
    ScriptedComposition composition;
    composition.Steps = {{"SceneLoadingProcess", "Loading.Process.SceneLoading", 0.0f},
                         {"SceneLoadingProcess", "Loading.Process.SceneLoading", 0.5f},
                         {"SceneLoadingProcess", "Loading.Process.SceneLoading", 0.5f},
                         {"WaitingFrameProcess", "", 0.94f}};
    RunResult result = RunWith(composition, Headless(10));
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Log, (Lines{
                              "[tindrel] Loading step SceneLoadingProcess (Loading.Process.SceneLoading), progress 0%",
                              "[tindrel] Loading step SceneLoadingProcess (Loading.Process.SceneLoading), progress 50%",
                              "[tindrel] Loading step WaitingFrameProcess, progress 94%",
                              "[tindrel] The game scene is playable after 4 frames",
                              "[tindrel] Frame limit reached; saving",
                              "[tindrel] Saved; the run ends",
                          }));
    EXPECT_EQ(composition.Saves, 1);
    // The limit's frame, then the two the backup's answer takes.
    EXPECT_EQ(result.Frames, 12);
}

struct FailureCase {
    const char* Name;
    std::function<void(ScriptedComposition&, app::AppOptions&)> Script;
    std::string Message;
};

TEST(GameRunner, EveryFailureEndsTheRunWithOneClearLine) {
    const std::vector<FailureCase> cases = {
        {"no window in this build", [](ScriptedComposition&, app::AppOptions& o) { o.Headless = false; },
         "[tindrel] This build has no window; run it with --headless"},
        {"the composition fails", [](ScriptedComposition& c, app::AppOptions&) { c.ComposeThrows = true; },
         "[tindrel] The start failed: [ProjectInstaller] Nothing binds IGameSettings"},
        {"the start-up stops on a notice", [](ScriptedComposition& c, app::AppOptions&) { c.NoticeAt = 2; },
         "[tindrel] The start-up stopped on a notice: Error.UnknownError (7)"},
        {"the limit comes first", [](ScriptedComposition& c, app::AppOptions&) { c.PlayableAt = 50; },
         "[tindrel] The game scene was not reached within 10 frames"},
        {"the backup is refused",
         [](ScriptedComposition& c, app::AppOptions&) { c.BackupAnswer = ValtorApiErrorCode::JsonInvalid; },
         "[tindrel] The backend refused the backup with code 8"},
        {"the backup is never answered",
         [](ScriptedComposition& c, app::AppOptions&) { c.BackupAnswer.reset(); },
         "[tindrel] The backend did not answer the backup within 600 frames"},
        {"only an earlier backup was answered",
         [](ScriptedComposition& c, app::AppOptions&) {
             c.EarlierBackupAt = 6;
             c.BackupAnswer.reset();
         },
         "[tindrel] The backend did not answer the backup within 600 frames"},
        {"the local save cannot be stored, though the backup was answered",
         [](ScriptedComposition& c, app::AppOptions&) { c.Prefs = MemoryOnlyFileStore().Prefs; },
         "[tindrel] The local save could not be stored; the run failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ScriptedComposition composition;
        app::AppOptions options = Headless(10);
        c.Script(composition, options);
        RunResult result = RunWith(composition, options);
        EXPECT_EQ(result.ExitCode, 1);
        ASSERT_FALSE(result.Log.empty());
        EXPECT_EQ(result.Log.back(), c.Message);
    }
}

TEST(GameRunner, ANoticeInTheGameIsLoggedAndThePlayGoesOn) {
    ScriptedComposition composition;
    composition.NoticeAt = 6;
    RunResult result = RunWith(composition, Headless(10));
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_NE(std::find(result.Log.begin(), result.Log.end(), "[tindrel] Notice: Error.UnknownError (7)"),
              result.Log.end());
}

TEST(GameRunner, TheConsentOptionStoresThePrivacyPolicyBeforeTheFirstScene) {
    for (bool accept : {false, true}) {
        ScriptedComposition composition;
        app::AppOptions options = Headless(10);
        options.AcceptPrivacyPolicy = accept;
        RunWith(composition, options);
        EXPECT_EQ(DataService(composition.Prefs).Has(StoredKeys::PrivacyPolicy), accept);
    }
}

TEST(AppOptions, TheCommandLineGivesTheBackendTheDataFolderAndTheFrameLimit) {
    app::AppOptions options = app::ParseAppArguments(
        {"--headless", "--backend", "http://127.0.0.1:4100/", "--data", "/tmp/d", "--frames", "300",
         "--accept-privacy-policy", "--content", "/c"},
        "/default-content");
    EXPECT_TRUE(options.Headless);
    EXPECT_EQ(options.Backend, "http://127.0.0.1:4100/");
    EXPECT_EQ(options.DataFolder, "/tmp/d");
    EXPECT_EQ(options.Content, "/c");
    EXPECT_EQ(options.FrameLimit, 300);
    EXPECT_TRUE(options.AcceptPrivacyPolicy);

    app::AppOptions defaults = app::ParseAppArguments({}, "/default-content");
    EXPECT_FALSE(defaults.Headless);
    EXPECT_EQ(defaults.Content, "/default-content");
    EXPECT_FALSE(defaults.FrameLimit);
}

TEST(AppOptions, ABadArgumentIsNamed) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--frames"}, "[tindrel] --frames needs a value"},
        {{"--frames", "0"}, "[tindrel] --frames takes a positive whole number, not '0'"},
        {{"--frames", "12x"}, "[tindrel] --frames takes a positive whole number, not '12x'"},
        {{"--backend"}, "[tindrel] --backend needs a value"},
        {{"--window"}, "[tindrel] Unknown argument '--window'"},
    };
    for (const auto& [arguments, message] : cases) {
        try {
            app::ParseAppArguments(arguments, "");
            ADD_FAILURE() << message;
        } catch (const core::ArgumentException& error) {
            EXPECT_EQ(error.Message(), message);
        }
    }
}

}  // namespace
}  // namespace tindrel::testing
