/*
 * Drives one run from start to exit code: it composes the application, loads the first scene and
 * then repeats input, step, draw and checks until the application stops. Signal handlers only
 * store what arrived in local variables; the loop reads them after the step, so decisions are made
 * at one place in the frame. The run passes from loading to playable, and from there to waiting
 * for the answer to a save, which saveDeadline marks. Failures return through Fail, or through the
 * local fail where a player's summary may be reported first.
 */
#include "app/GameRunner.h"

#include <cmath>
#include <exception>
#include <memory>
#include <utility>

#include "app/FramePacer.h"
#include "app/IFrameSink.h"
#include "app/PlayerSummary.h"
#include "app/PointerScript.h"
#include "foundation/signals/SignalError.h"
#include "foundation/signals/SignalServerSaveProgressResult.h"
#include "foundation/signals/SignalStartFailed.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "webapi/ValtorApiErrorCode.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Application.h"
#include "platform/rx/Disposable.h"
#include "platform/json/JsonText.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel::app {

namespace {

constexpr const char* kTag = "tindrel";

// Progress is a fraction here: 0.256 is logged as 26%.
std::string Describe(const LoadingStep& step) {
    std::string line = "Loading step " + step.ClassName;
    if (!step.ProcessName.empty()) line += " (" + step.ProcessName + ")";
    return line + ", progress " + std::to_string(std::lround(step.Progress * 100.0f)) + "%";
}

}  // namespace

GameRunner::GameRunner(IGameComposition& composition, AppOptions options, IFramePacer& pacer, StopRequest stop,
                       IFrameSink* sink)
    : _composition(composition), _options(std::move(options)), _pacer(pacer), _stop(std::move(stop)), _sink(sink) {}

// Returns the exit code so that a caller can log and leave in one statement.
int GameRunner::Fail(const std::string& message) {
    core::Log::Error(kTag, message);
    return 1;
}

// The log line comes first, so the state is on record even when the file cannot be written.
// Without a file name the logging alone counts as success.
bool GameRunner::Report(const PlayerSummary& summary) {
    core::Log::Info(kTag, "Summary: " + json::Dump(summary.ToJson()));
    return _options.Summary.empty() || WritePlayerSummary(summary, _options.Summary);
}

int GameRunner::Run() {
    if (!_options.Headless && _sink == nullptr) return Fail("This build has no window; run it with --headless");
    // The script is read before a window opens or anything is composed, so an unreadable one ends
    // the run early.
    std::optional<PointerReplay> replay;
    if (!_options.Input.empty()) {
        try {
            replay.emplace(ReadPointerScript(_options.Input));
        } catch (const std::exception& error) {
            return Fail(error.what());
        }
    }
    // A headless run ignores a sink even when it was given one.
    IFrameSink* const sink = _options.Headless ? nullptr : _sink;
    // Someone at the window answers notices; a headless run or a screenshot has nobody to.
    const bool player = sink != nullptr && _options.Screenshot.empty();
    if (sink != nullptr) {
        if (std::string error = sink->Open(); !error.empty()) {
            return Fail("The window could not be opened (" + error + "); run with --headless, or with "
                        "SDL_VIDEODRIVER=offscreen to draw without a display");
        }
    }

    // Locals are destroyed in reverse order, so this order matters: subscriptions goes before the
    // three variables its handlers write to by reference, and data and subscriptions both go
    // before the application they came from.
    engine::Application application;
    std::optional<SignalError> notice;
    std::optional<SignalStartFailed> startFailure;
    std::optional<ValtorApiErrorCode> saveResult;
    rx::CompositeDisposable subscriptions;
    std::shared_ptr<IDataService> data;
    try {
        _composition.Compose(application, _options);
        application.Project().Run();
        di::Container& project = application.Project().Container();
        // Subscribed after the project container runs, which provides the bus, and before the
        // first scene loads, so that a failure early in the loading is not missed.
        subscriptions += project.Bus().Subscribe<SignalError>([&](const SignalError& signal) { notice = signal; });
        subscriptions += project.Bus().Subscribe<SignalStartFailed>(
            [&](const SignalStartFailed& signal) { startFailure = signal; });
        subscriptions += project.Bus().Subscribe<SignalServerSaveProgressResult>(
            [&](const SignalServerSaveProgressResult& signal) { saveResult = signal.ErrorCode; });
        data = project.Resolve<IDataService>();
        // The consent must be stored before the scene load below, since the start waits for it.
        if (_options.AcceptPrivacyPolicy) {
            data->SetBool(StoredKeys::PrivacyPolicy, true);
            data->Save();
        } else if (_options.Headless && !data->Has(StoredKeys::PrivacyPolicy)) {
            // The menu would wait for a press that a headless run never makes.
            return Fail("The start waits for the privacy policy to be accepted, and a headless run has no player "
                        "to accept it: run with --accept-privacy-policy");
        }
        application.Scenes().LoadSceneAsync(_composition.FirstScene(), engine::LoadSceneMode::Single);
    } catch (const std::exception& error) {
        return Fail(std::string("The start failed: ") + error.what());
    }

    std::optional<LoadingStep> lastStep;
    bool playable = false;
    int64_t frame = 0;
    // Also marks the state of the run: negative while no save was asked for, then the last frame
    // on which the answer may arrive.
    int64_t saveDeadline = -1;
    bool saved = false;
    bool screenshotTaken = false;
    std::optional<PlayerSummary> summary;
    // Read while the game scene still runs: once the run's end is decided.
    auto takeSummary = [&]() {
        // Reads at most once and only after the game scene was reached. A failed read leaves
        // summary empty, which the end of the run deals with.
        if (!playable || summary) return;
        try {
            summary = _composition.Summary();
        } catch (const std::exception& error) {
            core::Log::Error(kTag, std::string("The player's summary could not be read: ") + error.what());
        }
    };
    // A failure in the game still says where the player stands.
    auto fail = [&](const std::string& message) {
        takeSummary();
        if (summary) Report(*summary);
        return Fail(message);
    };
    UiStage* stage = nullptr;
    while (application.IsRunning()) {
        // The stage may not exist yet, so it is asked for again each frame until there is one,
        // then kept.
        if (stage == nullptr) stage = _composition.Stage();
        if (stage != nullptr) {
            // Window input and script steps are posted before Step, so the frame about to run can
            // handle them.
            if (sink != nullptr) sink->Input(application, *stage);
            if (replay) {
                if (auto error = replay->BeforeFrame(application, stage->Scene(), stage->Events())) return fail(*error);
            }
        } else if (replay) {
            return Fail("--input has no UI to play on: the composition has no stage");
        }
        application.Step(_pacer.NextFrame());
        ++frame;

        // frame already counts the step just made: with --frames 3 the third one is drawn into the
        // file. An unset limit never equals a frame number.
        const bool shoot = !_options.Screenshot.empty() && frame == _options.FrameLimit;
        if (sink != nullptr && stage != nullptr) {
            // An empty path draws the frame without writing a file.
            if (!sink->Draw(*stage, shoot ? _options.Screenshot : std::filesystem::path())) {
                return fail("The screenshot could not be written to " + _options.Screenshot.string());
            }
            if (shoot) {
                screenshotTaken = true;
                core::Log::Info(kTag, "Frame " + std::to_string(frame) + " is drawn into " + _options.Screenshot.string());
            }
        } else if (shoot) {
            return Fail("There was nothing to draw into " + _options.Screenshot.string());
        }

        if (!playable) {
            // The comparison includes the progress, so a step is logged again when its progress
            // moves, but not on frames where nothing changed.
            if (auto step = _composition.CurrentStep(); step && step != lastStep) {
                core::Log::Info(kTag, Describe(*step));
                lastStep = step;
            }
            if (player) {
                // The notice's or the failure window's buttons are the player's way on.
                if (notice) core::Log::Warning(kTag, "Notice: " + notice->Error);
                if (startFailure) {
                    core::Log::Warning(kTag, "The start failed in " + startFailure->Step + ": " + startFailure->Reason);
                }
                // Cleared so that each is logged once and a later one is noticed.
                notice.reset();
                startFailure.reset();
            } else if (notice) {
                // When both arrived, the start failure gives the reason and the notice's text is
                // added to it.
                if (!startFailure) return Fail("The start-up stopped on a notice: " + notice->Error);
                return Fail("The start failed in " + startFailure->Step + ": " + startFailure->Reason +
                            " (the notice reads \"" + notice->Error + "\")");
            } else if (startFailure) {
                return Fail("The start failed in " + startFailure->Step + ": " + startFailure->Reason);
            }
            // Comes after the failure checks, so without a player a failure in the same frame
            // wins. Once set, playable stays set, even if the scene changes later.
            if (_composition.IsPlayable()) {
                playable = true;
                core::Log::Info(kTag, "The game scene is playable after " + std::to_string(frame) + " frames");
            }
        } else if (notice) {
            // In the game a notice is the player's to read; the run goes on.
            core::Log::Warning(kTag, "Notice: " + notice->Error);
            notice.reset();
        }

        // Neither a stop nor a close is looked at once a save is pending: a second request does
        // not restart the save or cut the wait short.
        const std::string_view stop = saveDeadline < 0 && _stop ? _stop() : std::string_view();
        const bool closed = saveDeadline < 0 && sink != nullptr && sink->CloseRequested();
        if (closed && !playable) {
            // The player left before there was a game to save: not a failure.
            core::Log::Info(kTag, "The window was closed before the game scene was reached; there was nothing to save");
            return 0;
        }
        if (!stop.empty() && !playable) {
            return Fail(std::string(stop) + " stopped the run before the game scene was reached; there was nothing "
                                            "to save");
        }
        if (saveDeadline < 0 && (closed || !stop.empty() || (_options.FrameLimit && frame >= *_options.FrameLimit))) {
            // A close or a stop before the game scene has returned above, so only the frame limit
            // leads here and reading it is valid.
            if (!playable) {
                if (screenshotTaken) {
                    core::Log::Info(kTag, "The game scene was not reached within " +
                                              std::to_string(*_options.FrameLimit) +
                                              " frames; the run ends with the screenshot, with nothing to save");
                    return 0;
                }
                return Fail("The game scene was not reached within " + std::to_string(*_options.FrameLimit) +
                            " frames");
            }
            core::Log::Info(kTag, closed          ? std::string("The window was closed; saving")
                                  : stop.empty() ? std::string("Frame limit reached; saving")
                                                 : std::string(stop) + " received; saving");
            // The game backs up on its own while it plays; only the answer to this save counts.
            saveResult.reset();
            // The reset must come before this call: an answer published while SaveGame still runs
            // would otherwise be thrown away.
            _composition.SaveGame();
            // A save asked for on frame 1000 may be answered up to frame 1600.
            saveDeadline = frame + SaveFrames;
        }
        if (saveDeadline >= 0) {
            // Tested before the deadline, so an answer that arrives on the last allowed frame
            // still counts.
            if (saveResult) {
                // This code stands for having no readable answer, so it gets its own message
                // instead of being reported as a refusal.
                if (*saveResult == ValtorApiErrorCode::UnknownError) {
                    return fail("The backup did not reach the backend, or its answer could not be read (UnknownError, -1)");
                }
                if (!saveResult->IsSuccess()) {
                    return fail("The backend refused the backup: " + std::string(saveResult->Name()) + " (" +
                                saveResult->ToString() + ")");
                }
                saved = true;
                // The summary is taken before Quit, while the game scene can still be read; the
                // loop then ends at its condition.
                takeSummary();
                application.Quit();
            } else if (frame >= saveDeadline) {
                return fail("The backend did not answer the backup within " + std::to_string(SaveFrames) + " frames");
            }
        }
    }
    if (!playable) return Fail("The application quit before the game scene was reached");
    // Does nothing after a completed save, which took the summary already; it serves a run where
    // the application quit by itself.
    takeSummary();
    // Every local save of the run, the last one's commit included, must have
    // reached the disk; the store has logged why one did not.
    if (!data->Save()) return fail("The local save could not be stored; the run failed");
    // saved stays false when the application quit by itself; such a run can still succeed, without
    // this line.
    if (saved) core::Log::Info(kTag, "Saved; the run ends");
    // A missing summary fails the run only when a file was asked for; otherwise the read error in
    // the log is enough.
    if (!summary) {
        if (_options.Summary.empty()) return 0;
        return Fail("The player's summary could not be read; nothing was written to " + _options.Summary.string());
    }
    return Report(*summary) ? 0 : 1;
}

}  // namespace tindrel::app
