/*
 * Sends one backend request and turns whatever comes first, a reply, a failure report or the
 * timer, into the end of the step. Request arms the timer and lets Send subscribe; every outcome
 * then goes through Answer, which closes the request and applies the outcome at once or stores it
 * in _kept. Do is what opens the step's turn, so an early answer waits there until Do takes it.
 * Finish and Fail close the turn, and the first of them wins.
 */
#include "startup/loading/BackendRequestProcess.h"

#include <exception>
#include <utility>

#include "foundation/signals/SignalRequestFailed.h"

namespace tindrel {

BackendRequestProcess::BackendRequestProcess(std::shared_ptr<di::SignalBus> signalBus,
                                             std::shared_ptr<rx::Scheduler> scheduler,
                                             std::optional<std::string> processName, float startProgress)
    : _signalBus(std::move(signalBus)),
      _scheduler(std::move(scheduler)),
      _processName(std::move(processName)),
      _startProgress(startProgress) {}

std::string BackendRequestProcess::DescribeCode(ValtorApiErrorCode errorCode) {
    const std::string_view name = errorCode.Name();
    // A code without a name still gives a readable reason, such as "code 7".
    if (name.empty()) return "code " + errorCode.ToString();
    return std::string(name) + " (" + errorCode.ToString() + ")";
}

void BackendRequestProcess::RequestAhead() {
    if (_requestOut || _kept || _inTurn) return;
    try {
        Request();
    } catch (const std::exception& error) {
        // Reported in the step's turn, as a request that failed then would be.
        _kept = [this, reason = std::string(error.what())] { Fail(reason); };
    }
}

void BackendRequestProcess::Do(std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    _progress = _startProgress;
    _inTurn = true;
    // Emptied before it runs, so a retry after a kept failure sends a new request instead of
    // replaying the old answer.
    if (auto kept = std::exchange(_kept, nullptr)) {
        kept();
        return;
    }
    // The request sent ahead is still out; with _inTurn now set, its answer is applied on arrival.
    if (_requestOut) return;
    Request();
}

void BackendRequestProcess::Request() {
    _requestOut = true;
    _subscriptions = rx::CompositeDisposable();
    _timeout = _scheduler->RealTimeTimer(ReplyTimeoutSeconds, Guard([this] {
        // The cast makes the text read "75 s" and not "75.000000 s".
        Answer([this] { Fail("no answer within " + std::to_string(static_cast<int>(ReplyTimeoutSeconds)) + " s"); });
    }));
    try {
        Send();
    } catch (...) {
        // Nothing of this request may answer later.
        StopListening();
        throw;
    }
}

void BackendRequestProcess::ListenForFailure(RequestType request) {
    _subscriptions.Add(_signalBus->Subscribe<SignalRequestFailed>([this, request](const SignalRequestFailed& signal) {
        if (signal.Request != request) return;
        Answer([this, code = signal.ErrorCode] { Fail(DescribeCode(code)); });
    }));
}

void BackendRequestProcess::Answer(std::function<void()> apply) {
    if (!_requestOut) return;
    // Closed before apply runs, so a late reply or the timer finds no request out, and a retry
    // started inside apply keeps its new subscriptions.
    StopListening();
    if (_inTurn) {
        apply();
    } else {
        _kept = std::move(apply);
    }
}

void BackendRequestProcess::StopListening() {
    _requestOut = false;
    _subscriptions.Dispose();
    _timeout.Dispose();
}

void BackendRequestProcess::Finish(float answerProgress) {
    if (!_inTurn) return;
    _inTurn = false;
    _progress = answerProgress;
    // Taken out first: the completion starts the next step.
    if (auto complete = std::exchange(_onComplete, nullptr)) complete();
}

void BackendRequestProcess::Fail(const std::string& reason) {
    if (!_inTurn) return;
    _inTurn = false;
    // Fail can be reached without Answer, with the request still out.
    StopListening();
    // Logged once, by the processor or, outside one, by Process.
    Process::Fail(reason);
}

}  // namespace tindrel
