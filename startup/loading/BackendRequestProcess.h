#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/di/SignalBus.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"
#include "startup/loading/Process.h"
#include "webapi/RequestType.h"
#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

// A step that sends one backend request and ends on its reply. It listens only
// while its request is out: from the start of Do (run again by a retry), or
// from RequestAhead, until the first answer. A failure reply, no reply in time
// or a reply that cannot be applied is reported as the step's failure, never
// left as a wait without end. An answer that comes before the step's turn is
// kept and applied in its turn.
class BackendRequestProcess : public Process, public IProgressable, public IProcessName, public IRequestAheadProcess {
public:
    // Longer than a request's own time-out, after which the web layer answers anyway.
    static constexpr float ReplyTimeoutSeconds = 75.0f;

    void Do(std::function<void()> onComplete) final;
    void RequestAhead() final;

    float Progress() const final { return _progress; }
    std::optional<std::string> ProcessName() const final { return _processName; }
    // Its request is out and unanswered.
    bool IsWaiting() const { return _requestOut; }

    // The reason a failed reply gives: the code by name and number ("InvalidSecureKey (5)").
    static std::string DescribeCode(ValtorApiErrorCode errorCode);

protected:
    BackendRequestProcess(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<rx::Scheduler> scheduler,
                          std::optional<std::string> processName, float startProgress);

    // Subscribes to the reply signal (through Listen) and sends the request.
    virtual void Send() = 0;

    // handler: void(const TSignal&) or void(). It runs in the step's turn; its
    // failure fails the step.
    template <class TSignal, class F>
    void Listen(F handler) {
        _subscriptions.Add(_signalBus->Subscribe<TSignal>(
            Guard([this, handler = std::move(handler)](const TSignal& signal) mutable {
                Answer([handler, signal]() mutable {
                    if constexpr (std::is_invocable_v<F&, const TSignal&>) {
                        handler(signal);
                    } else {
                        handler();
                    }
                });
            })));
    }
    // The facade's report that this request failed ends the step with the code.
    void ListenForFailure(RequestType request);

    // The reply was applied: set the answer's progress and complete.
    void Finish(float answerProgress);
    // The reply failed: report the failure.
    void Fail(const std::string& reason) override;

    std::shared_ptr<di::SignalBus> _signalBus;

private:
    void Request();
    // The first answer of the request out: applied now in the step's turn, kept for it otherwise.
    void Answer(std::function<void()> apply);
    void StopListening();

    std::shared_ptr<rx::Scheduler> _scheduler;
    std::optional<std::string> _processName;
    float _startProgress;
    float _progress = 0.0f;
    bool _requestOut = false;
    // Do has run and the step has neither finished nor failed.
    bool _inTurn = false;
    std::function<void()> _kept;
    std::function<void()> _onComplete;
    rx::CompositeDisposable _subscriptions;
    rx::Disposable _timeout;
};

}  // namespace tindrel
