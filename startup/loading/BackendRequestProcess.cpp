#include "startup/loading/BackendRequestProcess.h"

#include <utility>

namespace tindrel {

BackendRequestProcess::BackendRequestProcess(std::shared_ptr<di::SignalBus> signalBus,
                                             std::shared_ptr<rx::Scheduler> scheduler,
                                             std::optional<std::string> processName, float startProgress)
    : _signalBus(std::move(signalBus)),
      _scheduler(std::move(scheduler)),
      _processName(std::move(processName)),
      _startProgress(startProgress) {}

void BackendRequestProcess::Do(std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    _progress = _startProgress;
    _waiting = true;
    _subscriptions = rx::CompositeDisposable();
    _timeout = _scheduler->RealTimeTimer(ReplyTimeoutSeconds, [this] { Fail("the backend did not answer in time"); });
    try {
        Send();
    } catch (...) {
        // The processor fails the step; nothing of this run may answer later.
        StopListening();
        throw;
    }
}

void BackendRequestProcess::StopListening() {
    _waiting = false;
    _subscriptions.Dispose();
    _timeout.Dispose();
}

void BackendRequestProcess::Finish(float answerProgress) {
    if (!_waiting) return;
    StopListening();
    _progress = answerProgress;
    // Taken out first: the completion starts the next step.
    if (auto complete = std::exchange(_onComplete, nullptr)) complete();
}

void BackendRequestProcess::Fail(const std::string& reason) {
    if (!_waiting) return;
    StopListening();
    // Logged once, by the processor or, outside one, by Process.
    Process::Fail(reason);
}

}  // namespace tindrel
