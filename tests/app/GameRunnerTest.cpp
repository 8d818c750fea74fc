/*
 * Runs GameRunner against a scripted game, with no backend and no real clock, and checks exit
 * codes, frame counts and the exact log lines. RunWith joins the parts: CountingPacer counts the
 * frames, ScriptedComposition is ticked through the container and fires the signals its fields ask
 * for, and the captured log is cut down to the runner's lines. Window tests add a RecordingWindow,
 * and input tests a ScriptedScene with nodes on a stage. The script fields have to be set before
 * RunWith, as they are read while the frames pass. The tests at the end call the summary writer
 * and the command-line parser directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/AppOptions.h"
#include "app/FramePacer.h"
#include "app/GameRunner.h"
#include "app/IFrameSink.h"
#include "app/IGameComposition.h"
#include "app/PlayerSummary.h"
#include "app/PointerScript.h"
#include "foundation/signals/SignalError.h"
#include "foundation/signals/SignalServerSaveProgressResult.h"
#include "foundation/signals/SignalStartFailed.h"
#include "foundation/storage/DataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/Hooks.h"
#include "platform/di/Installer.h"
#include "platform/engine/Application.h"
#include "platform/json/JsonText.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "platform/ui/events/PointerHandlers.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "tests/support/foundation/PersistenceRig.h"
#include "tests/support/ui/StageRig.h"
#include "ui/framework/windows/ElementKinds.h"

namespace tindrel::testing {
namespace {

using Lines = std::vector<std::string>;

class CountingPacer final : public app::IFramePacer {
public:
    // Returns a fixed step of a sixtieth of a second without waiting, so a run of hundreds of
    // frames is quick and its frame numbers are the same each time.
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
    // The first frame that counts as playable. A value beyond the frame limit, such as 50 against
    // 10, keeps the whole run in the start-up.
    int PlayableAt = 4;
    std::optional<int> NoticeAt;
    // The start's failure report that comes with the notice.
    std::optional<SignalStartFailed> StartFailure;
    // A failed loading step whose own window tells the player, with no notice.
    std::optional<int> LoadingFailureAt;
    // None: the backup is never answered.
    std::optional<ValtorApiErrorCode> BackupAnswer = ValtorApiErrorCode::Success;
    // A periodic backup of the game, answered with success at that frame.
    std::optional<int> EarlierBackupAt;
    bool ComposeThrows = false;

    // Shared with the test, which can seed the store before a run, read it afterwards, or put in
    // one that cannot store the save.
    std::shared_ptr<prefs::IPlayerPrefs> Prefs = std::make_shared<prefs::MemoryPlayerPrefs>();
    // The number of ticks so far, so it is 0 until the first frame has ticked.
    int Frame = 0;
    int Saves = 0;

    void Compose(engine::Application& application, const app::AppOptions&) override {
        // Thrown before anything is registered, so the runner has to report a start that never got
        // a scene.
        if (ComposeThrows) throw core::InvalidOperationException("[ProjectInstaller] Nothing binds IGameSettings");
        // The installer keeps a reference to this composition, so the composition must outlive the
        // application; RunWith borrows it from the test for that reason.
        application.Project().Add<Installer>(*this);
        engine::SceneDefinition menu;
        menu.Name = "Menu";
        application.Registry().Add(std::move(menu));
    }
    std::string FirstScene() const override { return "Menu"; }
    std::optional<app::LoadingStep> CurrentStep() const override {
        // Both guards come before the clamp: an empty list would make size() - 1 wrap, and before
        // the first tick there is no step to name. Frame 1 gives step 0, and the last step repeats
        // once the list is used up: with four steps, frame 7 gives min(6, 3) = 3.
        if (Steps.empty() || Frame == 0) return std::nullopt;
        return Steps[std::min<std::size_t>(Frame - 1, Steps.size() - 1)];
    }
    bool IsPlayable() const override { return Frame >= PlayableAt; }
    void SaveGame() override {
        ++Saves;
        // The answer is due two ticks later: a save asked for at frame 10 is answered in frame 12.
        // The runner therefore has to keep playing frames while it waits.
        _saveAnswerAt = Frame + 2;
    }
    UiStage* Stage() override { return StageOf; }
    // Withheld until the game is playable even when SummaryOf is set, so a run that fails in the
    // start-up has no summary to log.
    std::optional<app::PlayerSummary> Summary() override { return IsPlayable() ? SummaryOf : std::nullopt; }

    // Borrowed from the test's StageRig, which must outlive the run; null where a run needs
    // neither a window nor an input script.
    UiStage* StageOf = nullptr;
    std::optional<app::PlayerSummary> SummaryOf;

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
            container.DeclareSignal<SignalStartFailed>();
            container.DeclareSignal<SignalServerSaveProgressResult>();
            // The service takes the store that Prefs holds at install time, so a test that swaps
            // the store must do it before the run.
            container.Bind<IDataService>().FromInstance(std::make_shared<DataService>(_owner.Prefs));
            di::SignalBus& bus = container.Bus();
            // The lambda reaches the composition through the installer and holds the bus by
            // reference, so both have to live as long as the container ticks.
            container.Bind<di::ITickable>().FromInstance(
                std::make_shared<Ticker>([this, &bus]() { _owner.Tick(bus); }));
        }

    private:
        ScriptedComposition& _owner;
    };

    // Frame goes up first, so the scripted frame numbers count from 1. Each block compares for
    // equality and so fires in one frame only; signals due in the same frame go out in the order
    // of the blocks.
    void Tick(di::SignalBus& bus) {
        ++Frame;
        if (NoticeAt && Frame == *NoticeAt) {
            // The report and the notice come in the same tick, report first, because the runner is
            // expected to join them into one line.
            if (StartFailure) bus.Fire(*StartFailure);
            bus.Fire(SignalError(ErrorType::Error, "Error.UnknownError (7)"));
        }
        if (LoadingFailureAt && Frame == *LoadingFailureAt) {
            bus.Fire(SignalStartFailed("SetPlayerProfileProcess", "the profile could not be read"));
        }
        if (EarlierBackupAt && Frame == *EarlierBackupAt) {
            bus.Fire(SignalServerSaveProgressResult(ValtorApiErrorCode::Success));
        }
        // With BackupAnswer empty nothing is fired, and the runner has to give up by its own count
        // of 600 frames.
        if (_saveAnswerAt && Frame == *_saveAnswerAt && BackupAnswer) {
            bus.Fire(SignalServerSaveProgressResult(*BackupAnswer));
        }
    }

    std::optional<int> _saveAnswerAt;
};

// Ten frames leave room for the default PlayableAt of 4 and some play after it. An empty limit
// means that something else has to end the run, such as a stop request or a closed window.
app::AppOptions Headless(std::optional<int64_t> frames = 10) {
    app::AppOptions options;
    options.Headless = true;
    options.FrameLimit = frames;
    options.AcceptPrivacyPolicy = true;
    return options;
}

struct RunResult {
    int ExitCode;
    Lines Log;
    int Frames;
};

// Asks the run to stop from the given frame on, as a signal would.
app::GameRunner::StopRequest StopAt(const CountingPacer& pacer, int frame, std::string_view name = "SIGTERM") {
    // The pacer is captured by reference and the name as a view, so both must outlive the run; the
    // default name is a literal and does. An empty view means no request. With frame 6, the
    // request begins once the sixth frame is counted and stands from then on.
    return [&pacer, frame, name]() { return pacer.Frames >= frame ? name : std::string_view(); };
}

RunResult RunWith(ScriptedComposition& composition, app::AppOptions options, std::optional<int> stopAt = {},
                  app::IFrameSink* sink = nullptr) {
    // The capture begins before the runner is built, so what the runner logs from its constructor
    // onwards is kept too.
    core::LogCapture capture;
    CountingPacer pacer;
    app::GameRunner runner(composition, std::move(options), pacer,
                           stopAt ? StopAt(pacer, *stopAt) : app::GameRunner::StopRequest(), sink);
    int code = runner.Run();
    Lines lines;
    for (const auto& line : capture.Lines()) {
        // The capture can hold lines of other parts as well. Keeping just this prefix lets the
        // tests compare a whole log and rely on its last line.
        if (line.starts_with("[tindrel]")) lines.push_back(line);
    }
    return {code, lines, pacer.Frames};
}

TEST(GameRunner, ReachesTheGameLogsEachStepPlaysToTheLimitAndSaves) {
    ScriptedComposition composition;
    // The second and third steps are equal and share one expected line, as a step is logged when
    // it changes and not in each frame. The last one has no text key, so its line has no brackets,
    // and its 0.94 is shown as 94%.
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
    // Changes the defaults, which would give a run that succeeds, in the way that makes this case
    // fail.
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
        {"a step of the start fails",
         [](ScriptedComposition& c, app::AppOptions&) {
             // Without the report on the next line this is the case above, whose message has the
             // notice alone. With it, the message names the failed step and quotes the notice in
             // brackets.
             c.NoticeAt = 2;
             c.StartFailure = SignalStartFailed("LoadingApplicationSettingProcess", "InvalidSecureKey (5)");
         },
         "[tindrel] The start failed in LoadingApplicationSettingProcess: InvalidSecureKey (5) (the notice reads "
         "\"Error.UnknownError (7)\")"},
        {"a loading step fails with its own window and no notice",
         [](ScriptedComposition& c, app::AppOptions&) {
             // No notice comes here, so the failure report has to end the run by itself; 50 keeps
             // the game out of reach within the limit of 10.
             c.LoadingFailureAt = 2;
             c.PlayableAt = 50;
         },
         "[tindrel] The start failed in SetPlayerProfileProcess: the profile could not be read"},
        {"the limit comes first", [](ScriptedComposition& c, app::AppOptions&) { c.PlayableAt = 50; },
         "[tindrel] The game scene was not reached within 10 frames"},
        {"a fresh data folder without consent",
         [](ScriptedComposition&, app::AppOptions& o) { o.AcceptPrivacyPolicy = false; },
         "[tindrel] The start waits for the privacy policy to be accepted, and a headless run has no player to "
         "accept it: run with --accept-privacy-policy"},
        {"the backup is refused",
         [](ScriptedComposition& c, app::AppOptions&) { c.BackupAnswer = ValtorApiErrorCode::JsonInvalid; },
         "[tindrel] The backend refused the backup: JsonInvalid (8)"},
        {"the backup does not reach the backend",
         [](ScriptedComposition& c, app::AppOptions&) { c.BackupAnswer = ValtorApiErrorCode::UnknownError; },
         "[tindrel] The backup did not reach the backend, or its answer could not be read (UnknownError, -1)"},
        {"the backup is never answered",
         [](ScriptedComposition& c, app::AppOptions&) { c.BackupAnswer.reset(); },
         "[tindrel] The backend did not answer the backup within 600 frames"},
        {"only an earlier backup was answered",
         [](ScriptedComposition& c, app::AppOptions&) {
             // Frame 6 is in the game but before the save at frame 10, so this success must not be
             // taken for the answer to the final save.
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
        // A new composition for each case, so that no script or frame count carries over to the
        // next.
        ScriptedComposition composition;
        app::AppOptions options = Headless(10);
        c.Script(composition, options);
        RunResult result = RunWith(composition, options);
        EXPECT_EQ(result.ExitCode, 1);
        ASSERT_FALSE(result.Log.empty());
        // Only the last line is compared, since loading, notices and saving may be logged before
        // it.
        EXPECT_EQ(result.Log.back(), c.Message);
    }
}

TEST(GameRunner, ANoticeInTheGameIsLoggedAndThePlayGoesOn) {
    ScriptedComposition composition;
    // The game is playable from frame 4, so this notice comes during play. The same signal at
    // frame 2 would end a headless run as a failure.
    composition.NoticeAt = 6;
    RunResult result = RunWith(composition, Headless(10));
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_NE(std::find(result.Log.begin(), result.Log.end(), "[tindrel] Notice: Error.UnknownError (7)"),
              result.Log.end());
}

TEST(GameRunner, TheConsentOptionOrAnEarlierConsentLetsAHeadlessRunStart) {
    struct Case {
        bool Stored;
        bool Accept;
        int ExitCode;
    };
    // Either the option or a stored consent is enough; the run is refused when both are lacking.
    for (const Case& c : {Case{false, true, 0}, Case{true, false, 0}, Case{false, false, 1}}) {
        SCOPED_TRACE(std::to_string(c.Stored) + " " + std::to_string(c.Accept));
        ScriptedComposition composition;
        // A temporary service writes through the shared store, so the service that the run builds
        // over the same store finds the flag.
        if (c.Stored) DataService(composition.Prefs).SetBool(StoredKeys::PrivacyPolicy, true);
        app::AppOptions options = Headless(10);
        options.AcceptPrivacyPolicy = c.Accept;
        RunResult result = RunWith(composition, options);
        EXPECT_EQ(result.ExitCode, c.ExitCode);
        // The flag is there at the end exactly when the run could start: the option stores it, an
        // earlier one stays, and a refused run leaves none.
        EXPECT_EQ(DataService(composition.Prefs).Has(StoredKeys::PrivacyPolicy), c.ExitCode == 0);
        // The refusal comes before the first frame: nothing waits.
        if (c.ExitCode != 0) {
            EXPECT_EQ(result.Frames, 0);
        }
    }
}

TEST(GameRunner, AStopRequestInTheGameSavesAndEndsTheRunWell) {
    ScriptedComposition composition;
    // With no frame limit, the request from frame 6 on is what ends this run.
    RunResult result = RunWith(composition, Headless(std::nullopt), 6);
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(composition.Saves, 1);
    ASSERT_GE(result.Log.size(), 2u);
    EXPECT_EQ(result.Log[result.Log.size() - 2], "[tindrel] SIGTERM received; saving");
    EXPECT_EQ(result.Log.back(), "[tindrel] Saved; the run ends");
    // The request's frame, then the two the backup's answer takes.
    EXPECT_EQ(result.Frames, 8);
}

TEST(GameRunner, AStopRequestDuringTheStartEndsTheRunAtOnceAsAFailure) {
    ScriptedComposition composition;
    composition.PlayableAt = 50;
    RunResult result = RunWith(composition, Headless(std::nullopt), 3);
    EXPECT_EQ(result.ExitCode, 1);
    // Before the game there is nothing to back up, so no answer is waited for and the run ends in
    // the request's own frame, 3, rather than two frames later.
    EXPECT_EQ(composition.Saves, 0);
    EXPECT_EQ(result.Frames, 3);
    ASSERT_FALSE(result.Log.empty());
    EXPECT_EQ(result.Log.back(),
              "[tindrel] SIGTERM stopped the run before the game scene was reached; there was nothing to save");
}

// A window that records what the run asks of it, in order.
class RecordingWindow final : public app::IFrameSink {
public:
    std::string OpenError;
    // Asks to close once it has drawn that many frames.
    std::optional<int> CloseAfter;
    bool ScreenshotFails = false;
    Lines Calls;
    int Drawn = 0;

    std::string Open() override {
        Calls.push_back("open");
        return OpenError;
    }
    void Input(engine::Application&, UiStage&) override { Calls.push_back("input"); }
    bool Draw(UiStage&, const std::filesystem::path& screenshot) override {
        ++Drawn;
        // The path goes into the record, so a test can tell which of the draws was the screenshot.
        Calls.push_back(screenshot.empty() ? "draw" : "draw " + screenshot.string());
        // ScreenshotFails affects just the draw that was given a path; plain draws still succeed.
        return screenshot.empty() || !ScreenshotFails;
    }
    // Stays true once the count is reached, so the request is not lost if the runner asks later.
    bool CloseRequested() const override { return CloseAfter && Drawn >= *CloseAfter; }
};

// Turns two of Headless's options back, so these runs have neither the headless mode nor the
// consent option. RunWith needs a sink with them: without one the run ends with the no-window
// message, as in the first failure case.
app::AppOptions Windowed(std::optional<int64_t> frames = std::nullopt) {
    app::AppOptions options = Headless(frames);
    options.Headless = false;
    options.AcceptPrivacyPolicy = false;
    return options;
}

TEST(GameRunner, AWindowTakesInputBeforeEachFrameDrawsAfterItAndClosingItSavesAsTheFrameLimitDoes) {
    StageRig rig;
    ScriptedComposition composition;
    composition.StageOf = rig.Stage.get();
    RecordingWindow window;
    window.CloseAfter = 6;
    // A window has a player to accept the privacy policy: the run does not refuse to start.
    RunResult result = RunWith(composition, Windowed(), std::nullopt, &window);
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(composition.Saves, 1);
    ASSERT_GE(window.Calls.size(), 5u);
    EXPECT_EQ((Lines{window.Calls.begin(), window.Calls.begin() + 5}), (Lines{"open", "input", "draw", "input", "draw"}));
    // One draw for each frame, including those played after the close while the backup's answer is
    // awaited.
    EXPECT_EQ(window.Drawn, result.Frames);
    EXPECT_EQ(result.Log, (Lines{"[tindrel] The game scene is playable after 4 frames",
                                 "[tindrel] The window was closed; saving", "[tindrel] Saved; the run ends"}));
}

TEST(GameRunner, AtAWindowTheNoticesOfTheStartAreThePlayersAndTheRunGoesOn) {
    StageRig rig;
    ScriptedComposition composition;
    composition.StageOf = rig.Stage.get();
    composition.NoticeAt = 2;
    // A headless run would fail on this report in frame 2. With a window the player can deal with
    // the notice, so the reports are logged and the start goes on to become playable in frame 5.
    composition.StartFailure = SignalStartFailed("LoadingApplicationSettingProcess", "InvalidSecureKey (5)");
    composition.LoadingFailureAt = 3;
    composition.PlayableAt = 5;
    RecordingWindow window;
    window.CloseAfter = 8;
    RunResult result = RunWith(composition, Windowed(), std::nullopt, &window);
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(composition.Saves, 1);
    // The notice's line comes before the failure's, although the composition fires the failure
    // first. The line does not quote the notice here, as it has one of its own.
    EXPECT_EQ(result.Log, (Lines{"[tindrel] Notice: Error.UnknownError (7)",
                                 "[tindrel] The start failed in LoadingApplicationSettingProcess: InvalidSecureKey (5)",
                                 "[tindrel] The start failed in SetPlayerProfileProcess: the profile could not be read",
                                 "[tindrel] The game scene is playable after 5 frames",
                                 "[tindrel] The window was closed; saving", "[tindrel] Saved; the run ends"}));
}

TEST(GameRunner, AScreenshotIsTheFrameLimitsFrameAndEndsTheRunWithOrWithoutAGame) {
    struct Case {
        const char* Name;
        int PlayableAt;
        bool Fails;
        int ExitCode;
        int Saves;
        std::string LastLine;
    };
    const std::vector<Case> cases = {
        {"in the game: saved", 4, false, 0, 1, "[tindrel] Saved; the run ends"},
        {"still loading: nothing to save", 50, false, 0, 0,
         "[tindrel] The game scene was not reached within 5 frames; the run ends with the screenshot, with nothing "
         "to save"},
        {"the file cannot be written", 50, true, 1, 0, "[tindrel] The screenshot could not be written to shot.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StageRig rig;
        ScriptedComposition composition;
        composition.StageOf = rig.Stage.get();
        composition.PlayableAt = c.PlayableAt;
        RecordingWindow window;
        window.ScreenshotFails = c.Fails;
        // The limit is the frame to be drawn to the file. At 5 it comes one frame after the first
        // case becomes playable and long before the 50 of the other two.
        app::AppOptions options = Windowed(5);
        options.Screenshot = "shot.png";
        RunResult result = RunWith(composition, options, std::nullopt, &window);
        EXPECT_EQ(result.ExitCode, c.ExitCode);
        EXPECT_EQ(composition.Saves, c.Saves);
        // Just one, so frames played afterwards, while the first case waits for its backup's
        // answer, are drawn without a path.
        EXPECT_EQ(std::count(window.Calls.begin(), window.Calls.end(), "draw shot.png"), 1);
        // Calls holds the open and then an input and a draw for each frame, so frame n draws at
        // index 2n. Frame 5 is at index 10.
        EXPECT_EQ(window.Calls[2 * 5], "draw shot.png");
        ASSERT_FALSE(result.Log.empty());
        EXPECT_EQ(result.Log.back(), c.LastLine);
    }
}

TEST(GameRunner, AWindowClosedOrNotOpenedBeforeTheGameEndsTheRunAtOnce) {
    StageRig rig;
    ScriptedComposition composition;
    composition.StageOf = rig.Stage.get();
    composition.PlayableAt = 50;
    RecordingWindow closed;
    closed.CloseAfter = 3;
    RunResult result = RunWith(composition, Windowed(), std::nullopt, &closed);
    // Closing the window is the player's choice and counts as a good end even before the game; a
    // SIGTERM at that point gives 1.
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Frames, 3);
    EXPECT_EQ(composition.Saves, 0);
    EXPECT_EQ(result.Log.back(),
              "[tindrel] The window was closed before the game scene was reached; there was nothing to save");

    RecordingWindow none;
    none.OpenError = "no window: No available video device";
    // The composition is used again with the frame count of the first run. That has no effect,
    // because the failed open ends the run before a frame is played, and Frames comes from a new
    // pacer.
    result = RunWith(composition, Windowed(), std::nullopt, &none);
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_EQ(result.Frames, 0);
    EXPECT_EQ(result.Log.back(),
              "[tindrel] The window could not be opened (no window: No available video device); run with --headless, "
              "or with SDL_VIDEODRIVER=offscreen to draw without a display");
}

// Records the drags it receives and where they end.
class DragRecorder final : public ui::Component,
                           public ui::IBeginDragHandler,
                           public ui::IDragHandler,
                           public ui::IEndDragHandler {
public:
    void OnBeginDrag(ui::PointerEventData& data) override { Began.push_back(data.PointerId); }
    void OnDrag(ui::PointerEventData&) override { ++Moves; }
    // Keeps where the pointer was at the release, so that the test can compare it with the middle
    // of the slot.
    void OnEndDrag(ui::PointerEventData& data) override { Ended.push_back(data.Position); }

    std::vector<int> Began;
    int Moves = 0;
    std::vector<ui::Vector2> Ended;
};

// A raycast-target node of 100x100 pixels centred at `centre`, marked as the element `name`.
ui::Node& AddTarget(ui::Node& canvas, const std::string& name, ui::Vector2 centre) {
    ui::Node& node = canvas.AddChild(name);
    // With both anchors in the same corner, AnchoredPosition is a plain offset from that corner
    // and SizeDelta is the full size.
    node.Transform().AnchorMin = node.Transform().AnchorMax = {0.0f, 0.0f};
    node.Transform().SizeDelta = {100.0f, 100.0f};
    node.Transform().AnchoredPosition = centre;
    // The image gives the pointer something to hit, and the mark after it gives the input script a
    // name to find.
    node.AddComponent<ui::Image>();
    ElementKinds::Attach(node, name, "", "Test");
    return node;
}

struct ScriptedScene {
    // The three squares do not overlap: Play covers x 150 to 250 and Slot x 450 to 550, both at y
    // 250 to 350, while Piece lies at y 850 to 950. A press therefore hits the element that was
    // named.
    ScriptedScene() {
        composition.StageOf = rig.Stage.get();
        ui::Node& canvas = rig.Canvases->Canvas(static_cast<int>(ECanvasId::Ui));
        // The handler captures this, so the scene must stay where it was built; a copy or a move
        // would leave it pointing at the old object. It notes the ticks done before the click.
        clicks = AddTarget(canvas, "Play", {200, 300}).AddComponent<ui::Button>().OnClick().Subscribe(
            [this](const rx::Unit&) { clickedAt.push_back(composition.Frame); });
        drags = &AddTarget(canvas, "Piece", {500, 900}).AddComponent<DragRecorder>();
        AddTarget(canvas, "Slot", {500, 300});
    }

    // The default limit of 60 leaves room for the longest script here, whose last click comes in
    // frame 26.
    RunResult Play(const std::string& steps, app::AppOptions options = Headless(60)) {
        rig.Content.Write("steps.json", steps);
        options.Input = rig.Content.Root() / "steps.json";
        return RunWith(composition, options);
    }

    StageRig rig;
    ScriptedComposition composition;
    rx::Disposable clicks;
    std::vector<int> clickedAt;
    DragRecorder* drags = nullptr;
};

TEST(GameRunner, AnInputScriptClicksAndDragsNamedElementsThroughTheMousesPath) {
    ScriptedScene scene;
    RunResult result = scene.Play(R"([{"after": 5, "click": "Play"}, {"after": 3, "drag": ["Piece", "Slot"]},
                                      {"after": 0, "click": "Play"}])");
    EXPECT_EQ(result.ExitCode, 0) << (result.Log.empty() ? "" : result.Log.back());
    // Five frames pass, the press comes in frame 6 and the release (the click) in
    // frame 7, before that frame's tick.
    ASSERT_EQ(scene.clickedAt.size(), 2u);
    // The recorded value is the number of ticks before the click, one less than the frame: 6 for
    // the release in frame 7, and 25 below for the one in frame 26.
    EXPECT_EQ(scene.clickedAt[0], 6);
    // Three frames after the click the drag presses (frame 11), moves over twelve
    // frames and releases in frame 24; the next click releases two frames later.
    EXPECT_EQ(scene.clickedAt[1], 25);
    EXPECT_EQ(scene.drags->Began, std::vector<int>{app::PointerReplay::MousePointer});
    EXPECT_GT(scene.drags->Moves, 0);
    EXPECT_EQ(scene.drags->Ended, (std::vector<ui::Vector2>{{500, 300}}));
    // The mouse pointer has to remain known to the event system after its last release.
    EXPECT_NE(scene.rig.Stage->Events().Pointer(app::PointerReplay::MousePointer), nullptr);
}

TEST(GameRunner, AnInputScriptNamingNoShownElementFailsTheRunNamingTheStep) {
    ScriptedScene scene;
    // The slot is still in the tree but not shown, so finding a node of that name must not be
    // enough for the script.
    scene.rig.Canvases->Canvas(static_cast<int>(ECanvasId::Ui)).Find("Slot")->SetActive(false);
    RunResult result = scene.Play(R"([{"after": 1, "click": "Play"}, {"after": 1, "drag": ["Piece", "Slot"]}])");
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_EQ(result.Log.back(), "[tindrel] --input step 2: no element named \"Slot\" is on screen");
    // The missing end of the drag is found before the press, so the piece has not been touched.
    EXPECT_TRUE(scene.drags->Began.empty());

    // The unknown member is found while the file is read, so the run ends with no frame played and
    // the count left by the first run does not matter.
    result = scene.Play(R"([{"after": 1, "tap": "Play"}])");
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_EQ(result.Frames, 0);
    EXPECT_EQ(result.Log.back(), "[tindrel] --input: step 1 has an unknown member \"tap\"");
}

TEST(GameRunner, TheEndOfARunInTheGameLogsTheSummaryAndWritesIt) {
    ScriptedComposition composition;
    app::PlayerSummary summary;
    summary.Soft = "1250";
    summary.Level = 2;
    // One filled hangar and one empty, so both forms go through the JSON.
    summary.Hangars = {app::PlayerSummary::Slot{false, 2}, std::nullopt};
    composition.SummaryOf = summary;
    ContentFolder folder;
    app::AppOptions options = Headless(10);
    options.Summary = folder.Root() / "summary.json";
    RunResult result = RunWith(composition, options);
    EXPECT_EQ(result.ExitCode, 0);
    const std::string line = "[tindrel] Summary: " + json::Dump(summary.ToJson());
    // A run without a summary ends its log with the line about saving; here the summary line comes
    // after it.
    EXPECT_EQ(result.Log.back(), line);
    std::ifstream file(options.Summary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Compared as parsed values, so the spacing of the file does not matter.
    EXPECT_EQ(json::Parse(text), summary.ToJson());

    // Asked for and not to be had: the run does not end as if it was written.
    composition = {};
    // The new composition has no SummaryOf, so it reaches the game and still gives no summary.
    // Since a file was asked for, that makes the run fail.
    result = RunWith(composition, options);
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_EQ(result.Log.back(), "[tindrel] The player's summary could not be read; nothing was written to " +
                                     options.Summary.string());

    // A failure in the game says where the player stands too; before the game there is nothing to say.
    composition = {};
    composition.SummaryOf = summary;
    composition.BackupAnswer = ValtorApiErrorCode::JsonInvalid;
    // These options name no summary file, so the line is expected in the log even when nothing is
    // to be written.
    result = RunWith(composition, Headless(10));
    EXPECT_EQ(result.ExitCode, 1);
    // Looked for anywhere in the log, as the refused backup has a line of its own beside it.
    EXPECT_NE(std::find(result.Log.begin(), result.Log.end(), line), result.Log.end());
    composition = {};
    composition.SummaryOf = summary;
    // A summary is set but the game is not reached within 10 frames, so Summary() withholds it and
    // no such line may appear.
    composition.PlayableAt = 50;
    result = RunWith(composition, Headless(10));
    EXPECT_EQ(std::count_if(result.Log.begin(), result.Log.end(),
                            [](const std::string& l) { return l.starts_with("[tindrel] Summary"); }),
              0);
}

TEST(PlayerSummary, IsWrittenWholeOrNotAtAll) {
    ContentFolder folder;
    app::PlayerSummary summary;
    summary.Level = 3;
    const auto file = folder.Root() / "summary.json";
    ASSERT_TRUE(app::WritePlayerSummary(summary, file));
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    EXPECT_EQ(json::Parse(text.str()), summary.ToJson());
    // A finished write must leave no partial file beside the summary.
    EXPECT_FALSE(std::filesystem::exists(folder.Root() / "summary.json.part"));
    // A folder that is not there: refused, nothing left behind.
    EXPECT_FALSE(app::WritePlayerSummary(summary, folder.Root() / "missing" / "summary.json"));
}

TEST(AppOptions, TheCommandLineGivesTheBackendTheDataFolderAndTheFrameLimit) {
    app::AppOptions options = app::ParseAppArguments(
        {"--headless", "--backend", "http://127.0.0.1:4100/", "--data", "/tmp/d", "--frames", "300",
         "--accept-privacy-policy", "--content", "/c", "--input", "steps.json", "--summary", "s.json"},
        "/default-content");
    EXPECT_EQ(options.Input, "steps.json");
    EXPECT_EQ(options.Summary, "s.json");
    // Parsed on its own, because --screenshot cannot go with the --headless of the list above and
    // needs --frames beside it.
    EXPECT_EQ(app::ParseAppArguments({"--frames", "9", "--screenshot", "m.png"}, "").Screenshot, "m.png");
    EXPECT_TRUE(options.Headless);
    EXPECT_EQ(options.Backend, "http://127.0.0.1:4100/");
    EXPECT_EQ(options.DataFolder, "/tmp/d");
    EXPECT_EQ(options.Content, "/c");
    EXPECT_EQ(options.FrameLimit, 300);
    EXPECT_TRUE(options.AcceptPrivacyPolicy);
    EXPECT_FALSE(options.SkipTutorial);
    EXPECT_TRUE(app::ParseAppArguments({"--headless", "--skip-tutorial"}, "").SkipTutorial);

    // With no arguments the content folder is the second parameter, and the frame limit is empty,
    // not zero.
    app::AppOptions defaults = app::ParseAppArguments({}, "/default-content");
    EXPECT_FALSE(defaults.Headless);
    EXPECT_FALSE(defaults.SkipTutorial);
    EXPECT_EQ(defaults.Content, "/default-content");
    EXPECT_FALSE(defaults.FrameLimit);
}

TEST(AppOptions, TheBackendAddressAlwaysEndsInASlash) {
    // The slash is added where it is missing, after a port or after a path; the middle pair checks
    // that a present one is not doubled.
    for (const auto& [given, taken] : std::vector<std::pair<std::string, std::string>>{
             {"http://127.0.0.1:4100", "http://127.0.0.1:4100/"},
             {"http://127.0.0.1:4100/", "http://127.0.0.1:4100/"},
             {"https://dev.example/v1", "https://dev.example/v1/"}}) {
        EXPECT_EQ(app::ParseAppArguments({"--backend", given}, "").Backend, taken) << given;
    }
}

TEST(AppOptions, ABadArgumentIsNamed) {
    // The arguments around the bad one are valid, so each case meets the rule it is about: the
    // headless screenshot, for one, has its --frames and so does not stop at the rule for a
    // missing frame.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--frames"}, "[tindrel] --frames needs a value"},
        {{"--frames", "0"}, "[tindrel] --frames takes a positive whole number, not '0'"},
        {{"--frames", "12x"}, "[tindrel] --frames takes a positive whole number, not '12x'"},
        {{"--backend"}, "[tindrel] --backend needs a value"},
        {{"--window"}, "[tindrel] Unknown argument '--window'"},
        {{"--summary", ""}, "[tindrel] --summary needs a file name"},
        {{"--screenshot", "a.png"}, "[tindrel] --screenshot needs --frames N: the frame it draws"},
        {{"--headless", "--frames", "5", "--screenshot", "a.png"},
         "[tindrel] --screenshot draws, so it cannot go with --headless"},
        {{"--skip-tutorial"}, "[tindrel] --skip-tutorial goes only with --headless"},
        {{"--backend", "127.0.0.1:4100"},
         "[tindrel] --backend takes an http:// or https:// address (no scheme), not '127.0.0.1:4100'"},
        {{"--backend", "http://"}, "[tindrel] --backend takes an http:// or https:// address (no host), not 'http://'"},
        {{"--backend", "http://127.0.0.1:4100/?x=1"},
         "[tindrel] --backend takes an http:// or https:// address (a query, fragment or space), not "
         "'http://127.0.0.1:4100/?x=1'"},
    };
    for (const auto& [arguments, message] : cases) {
        try {
            app::ParseAppArguments(arguments, "");
            // Reached when the parser accepts the bad arguments. The failure is recorded, naming
            // the message that was due, and the loop goes on to the next case; an exception of an
            // unrelated type would leave the loop and fail the test.
            ADD_FAILURE() << message;
        } catch (const core::ArgumentException& error) {
            EXPECT_EQ(error.Message(), message);
        }
    }
}

}  // namespace
}  // namespace tindrel::testing
