#pragma once

#include <memory>
#include <optional>

#include "foundation/interfaces/WindowState.h"
#include "foundation/signals/AdPlace.h"
#include "monetisation/ads/DelayedAction.h"
#include "monetisation/ads/IAdManager.h"
#include "platform/di/Fwd.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"

namespace tindrel {

// What the interstitial and the video wrapper share: holding a preload until
// the network has started, and covering a requested ad with the waiting window
// for at most WaitingWindowSeconds.
class AAdUnitWrapper {
public:
    static constexpr float WaitingWindowSeconds = 10.0f;
    // The waiting window, as the window stack names it.
    static constexpr const char* WaitingWindowName = "Waiting";

    AAdUnitWrapper(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IAdManager> manager,
                   std::shared_ptr<rx::Scheduler> scheduler, std::shared_ptr<WindowState> windowState);
    virtual ~AAdUnitWrapper() = default;
    AAdUnitWrapper(const AAdUnitWrapper&) = delete;
    AAdUnitWrapper& operator=(const AAdUnitWrapper&) = delete;

    void HideWaitingWindow();
    bool IsWaitingWindowOpen() const { return _waitingWindowOpen; }
    bool IsWaitingForPreload() const { return _waitingForPreload; }
    bool IsWaitingToShow() const { return _waitingToShow; }
    bool IsManagerInitialised() const { return _managerInitialised; }

protected:
    // Registers the state callback, and the start report that releases a held preload.
    void InitializeUnit(std::function<void()> preload);
    // Asks the network for an ad unless one is already on its way; held back until it has started.
    void Preload();
    void OpenWaitingWindow();
    virtual void ManagerPreload() = 0;

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IAdManager> _manager;
    std::optional<AdPlace> _place;
    bool _waitingForPreload = false;
    bool _waitingToShow = false;
    bool _loaded = false;

private:
    std::shared_ptr<rx::Scheduler> _scheduler;
    std::shared_ptr<WindowState> _windowState;
    bool _waitingWindowOpen = false;
    bool _managerInitialised = false;
    rx::Disposable _windowTimer;
    rx::Disposable _initialized;
    DelayedAction _delayedPreload;
};

}  // namespace tindrel
