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

namespace tindrel {

// A step that sends one backend request and ends on its reply. It listens only
// while it waits: from the start of Do (run again by a retry) until the reply, a
// failure or the time-out. A failure reply, no reply in time or a reply that
// cannot be applied is reported as the step's failure, never left as a wait
// without end.
class BackendRequestProcess : public Process, public IProgressable, public IProcessName {
public:
    // Longer than a request's own time-out, after which the web layer answers anyway.
    static constexpr float ReplyTimeoutSeconds = 75.0f;

    void Do(std::function<void()> onComplete) final;

    float Progress() const final { return _progress; }
    std::optional<std::string> ProcessName() const final { return _processName; }
    bool IsWaiting() const { return _waiting; }

protected:
    BackendRequestProcess(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<rx::Scheduler> scheduler,
                          std::optional<std::string> processName, float startProgress);

    // Subscribes to the reply signal (through Listen) and sends the request.
    virtual void Send() = 0;

    // handler: void(const TSignal&) or void(). Its failure fails the step.
    template <class TSignal, class F>
    void Listen(F handler) {
        _subscriptions.Add(_signalBus->Subscribe<TSignal>(
            Guard([handler = std::move(handler)](const TSignal& signal) mutable {
                if constexpr (std::is_invocable_v<F&, const TSignal&>) {
                    handler(signal);
                } else {
                    handler();
                }
            })));
    }

    // The reply was applied: stop listening, set the answer's progress and complete.
    void Finish(float answerProgress);
    // The reply failed: stop listening and report the failure.
    void Fail(const std::string& reason) override;

    std::shared_ptr<di::SignalBus> _signalBus;

private:
    void StopListening();

    std::shared_ptr<rx::Scheduler> _scheduler;
    std::optional<std::string> _processName;
    float _startProgress;
    float _progress = 0.0f;
    bool _waiting = false;
    std::function<void()> _onComplete;
    rx::CompositeDisposable _subscriptions;
    rx::Disposable _timeout;
};

}  // namespace tindrel
