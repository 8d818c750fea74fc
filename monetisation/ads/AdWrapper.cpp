/*
 * Wires the units to one shared network and signal bus, and sets the order in which they start and
 * stop.
 */
#include "monetisation/ads/AdWrapper.h"

#include <utility>

#include "foundation/signals/SignalSendError.h"
#include "monetisation/ads/AdManagerErrors.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

AdWrapper::AdWrapper(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IAdManager> manager,
                     std::shared_ptr<rx::Scheduler> scheduler, std::shared_ptr<WindowState> windowState)
    : _signalBus(signalBus),
      _manager(manager),
      _banner(signalBus, manager),
      _interstitial(signalBus, manager, scheduler, windowState),
      _video(signalBus, manager, scheduler, windowState) {}

void AdWrapper::Initialize() {
    // The state, start and error callbacks are in place before the network starts, so a report
    // made inside its Initialize finds its listener.
    _interstitial.Initialize();
    _video.Initialize();
    _manager->ListenError([this](const std::string& error) { OnError(error); });
    _manager->Initialize();
    PreloadInterstitial();
    PreloadVideo();
}

void AdWrapper::Dispose() {
    // Closing an open window also disposes its timer, whose callback points into the unit.
    _interstitial.HideWaitingWindow();
    _video.HideWaitingWindow();
    // The network may outlive the scene: its late reports reach nobody.
    StopListening(*_manager);
}

void AdWrapper::OnError(const std::string& error) { _signalBus->Fire(SignalSendError("AdError", error)); }

}  // namespace tindrel
