#include "app/GameRunner.h"

#include <cmath>
#include <exception>
#include <memory>
#include <utility>

#include "app/FramePacer.h"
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

namespace tindrel::app {

namespace {

constexpr const char* kTag = "tindrel";

std::string Describe(const LoadingStep& step) {
    std::string line = "Loading step " + step.ClassName;
    if (!step.ProcessName.empty()) line += " (" + step.ProcessName + ")";
    return line + ", progress " + std::to_string(std::lround(step.Progress * 100.0f)) + "%";
}

}  // namespace

GameRunner::GameRunner(IGameComposition& composition, AppOptions options, IFramePacer& pacer, StopRequest stop)
    : _composition(composition), _options(std::move(options)), _pacer(pacer), _stop(std::move(stop)) {}

int GameRunner::Fail(const std::string& message) {
    core::Log::Error(kTag, message);
    return 1;
}

int GameRunner::Run() {
    if (!_options.Headless) return Fail("This build has no window; run it with --headless");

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
        subscriptions += project.Bus().Subscribe<SignalError>([&](const SignalError& signal) { notice = signal; });
        subscriptions += project.Bus().Subscribe<SignalStartFailed>(
            [&](const SignalStartFailed& signal) { startFailure = signal; });
        subscriptions += project.Bus().Subscribe<SignalServerSaveProgressResult>(
            [&](const SignalServerSaveProgressResult& signal) { saveResult = signal.ErrorCode; });
        data = project.Resolve<IDataService>();
        if (_options.AcceptPrivacyPolicy) {
            data->SetBool(StoredKeys::PrivacyPolicy, true);
            data->Save();
        } else if (!project.Resolve<IDataService>()->Has(StoredKeys::PrivacyPolicy)) {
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
    int64_t saveDeadline = -1;
    bool saved = false;
    while (application.IsRunning()) {
        application.Step(_pacer.NextFrame());
        ++frame;

        if (!playable) {
            if (auto step = _composition.CurrentStep(); step && step != lastStep) {
                core::Log::Info(kTag, Describe(*step));
                lastStep = step;
            }
            if (notice) {
                if (!startFailure) return Fail("The start-up stopped on a notice: " + notice->Error);
                return Fail("The start failed in " + startFailure->Step + ": " + startFailure->Reason +
                            " (the notice reads \"" + notice->Error + "\")");
            }
            if (_composition.IsPlayable()) {
                playable = true;
                core::Log::Info(kTag, "The game scene is playable after " + std::to_string(frame) + " frames");
            }
        } else if (notice) {
            // In the game a notice is the player's to read; the run goes on.
            core::Log::Warning(kTag, "Notice: " + notice->Error);
            notice.reset();
        }

        const std::string_view stop = saveDeadline < 0 && _stop ? _stop() : std::string_view();
        if (!stop.empty() && !playable) {
            return Fail(std::string(stop) + " stopped the run before the game scene was reached; there was nothing "
                                            "to save");
        }
        if (saveDeadline < 0 && (!stop.empty() || (_options.FrameLimit && frame >= *_options.FrameLimit))) {
            if (!playable) {
                return Fail("The game scene was not reached within " + std::to_string(*_options.FrameLimit) +
                            " frames");
            }
            core::Log::Info(kTag, stop.empty() ? std::string("Frame limit reached; saving")
                                               : std::string(stop) + " received; saving");
            // The game backs up on its own while it plays; only the answer to this save counts.
            saveResult.reset();
            _composition.SaveGame();
            saveDeadline = frame + SaveFrames;
        }
        if (saveDeadline >= 0) {
            if (saveResult) {
                if (*saveResult == ValtorApiErrorCode::UnknownError) {
                    return Fail("The backup did not reach the backend, or its answer could not be read (UnknownError, -1)");
                }
                if (!saveResult->IsSuccess()) {
                    return Fail("The backend refused the backup: " + std::string(saveResult->Name()) + " (" +
                                saveResult->ToString() + ")");
                }
                saved = true;
                application.Quit();
            } else if (frame >= saveDeadline) {
                return Fail("The backend did not answer the backup within " + std::to_string(SaveFrames) + " frames");
            }
        }
    }
    if (!playable) return Fail("The application quit before the game scene was reached");
    // Every local save of the run, the last one's commit included, must have
    // reached the disk; the store has logged why one did not.
    if (!data->Save()) return Fail("The local save could not be stored; the run failed");
    if (saved) core::Log::Info(kTag, "Saved; the run ends");
    return 0;
}

}  // namespace tindrel::app
