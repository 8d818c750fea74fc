#include "monetisation/ads/AAdUnitWrapper.h"

#include <utility>

#include "foundation/signals/SignalOpenWaiting.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Log.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/First.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "AdWrapper";

}  // namespace

AAdUnitWrapper::AAdUnitWrapper(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IAdManager> manager,
                               std::shared_ptr<rx::Scheduler> scheduler, std::shared_ptr<WindowState> windowState)
    : _signalBus(std::move(signalBus)),
      _manager(std::move(manager)),
      _scheduler(std::move(scheduler)),
      _windowState(std::move(windowState)) {
    if (!_signalBus) core::ThrowArgumentNullException("signalBus");
    if (!_manager) core::ThrowArgumentNullException("manager");
    if (!_scheduler) core::ThrowArgumentNullException("scheduler");
    if (!_windowState) core::ThrowArgumentNullException("windowState");
}

void AAdUnitWrapper::InitializeUnit(std::function<void()> preload) {
    _initialized = rx::First(_manager->OnInitialized()).Subscribe([this] {
        _managerInitialised = true;
        _delayedPreload.InvokeIfWait();
    });
    _delayedPreload = DelayedAction(std::move(preload));
}

void AAdUnitWrapper::Preload() {
    if (!_managerInitialised) {
        _delayedPreload.Wait();
        return;
    }
    if (_waitingForPreload) return;
    _waitingForPreload = true;
    ManagerPreload();
}

void AAdUnitWrapper::OpenWaitingWindow() {
    if (_waitingForPreload || _waitingWindowOpen) return;
    _waitingWindowOpen = true;
    _windowTimer = _scheduler->Timer(WaitingWindowSeconds, [this] { HideWaitingWindow(); });
    _signalBus->Fire(SignalOpenWaiting());
}

// Closes the waiting window only while it is the top window. The window also
// closes itself when an ad loads or fails, and another window may have opened
// over it since: a plain back would then close that window instead.
void AAdUnitWrapper::HideWaitingWindow() {
    if (!_waitingWindowOpen) return;
    _waitingToShow = false;
    _waitingWindowOpen = false;
    _windowTimer.Dispose();
    if (_windowState->Name != WaitingWindowName) {
        core::Log::Info(Tag, "The waiting window is not on top: nothing to close");
        return;
    }
    _signalBus->Fire(SignalWindowBack());
}

}  // namespace tindrel
