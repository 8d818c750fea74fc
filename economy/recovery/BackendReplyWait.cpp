/*
 * Arms a wait with two ways of failing, an API error signal or a timer, and funnels both through
 * GiveUp into the same Complete that the owner calls on success. A filled _onComplete is the sign
 * that a wait is open, so emptying it before the call makes a second ending do nothing.
 */
#include "economy/recovery/BackendReplyWait.h"

#include <utility>

#include "foundation/signals/SignalValtorApiError.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

BackendReplyWait::BackendReplyWait(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<rx::Scheduler> scheduler,
                                   std::string tag)
    : _signalBus(std::move(signalBus)), _scheduler(std::move(scheduler)), _tag(std::move(tag)) {}

void BackendReplyWait::Start(std::function<void()> onComplete, std::function<void()> onGiveUp) {
    _watch = rx::CompositeDisposable();
    _onComplete = std::move(onComplete);
    _onGiveUp = std::move(onGiveUp);
    _watch.Add(_signalBus->Subscribe<SignalValtorApiError>([this](const SignalValtorApiError& error) {
        GiveUp("a request failed with code " + error.ErrorCode.ToString());
    }));
    _watch.Add(_scheduler->RealTimeTimer(TimeoutSeconds, [this] { GiveUp("the replies did not come in time"); }));
}

void BackendReplyWait::GiveUp(const std::string& reason) {
    if (!IsWaiting()) return;
    core::Log::Error(_tag, "Going on without the backend's replies: " + reason);
    auto onGiveUp = std::exchange(_onGiveUp, nullptr);
    if (onGiveUp) onGiveUp();
    Complete();
}

void BackendReplyWait::Complete() {
    // Stops the error signal and the timer first, so neither can fire into a wait started by the
    // completion.
    _watch.Dispose();
    _onGiveUp = nullptr;
    // Taken out first: the completion may start the next step.
    auto onComplete = std::exchange(_onComplete, nullptr);
    if (onComplete) onComplete();
}

}  // namespace tindrel
