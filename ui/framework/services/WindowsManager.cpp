/*
 * Requests the first window at start-up, then relays application focus to the signal bus until
 * disposed.
 */
#include "ui/framework/services/WindowsManager.h"

#include <string>
#include <utility>

#include "foundation/signals/SignalAppFocus.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

WindowsManager::WindowsManager(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<engine::IApplication> application)
    : _signalBus(std::move(signalBus)), _application(std::move(application)) {}

void WindowsManager::Initialize() {
    // Sent before the focus subscription exists, so focus signals relayed from here come after the
    // window request.
    _signalBus->Fire(SignalWindowOpen(std::string(GameplayHudWindow)));
    _focusSubscription =
        _application->FocusChanged().Subscribe([this](const bool& isFocus) { _signalBus->Fire(SignalAppFocus(isFocus)); });
}

// The focus handler captures this object, so the subscription must not outlive it.
void WindowsManager::Dispose() { _focusSubscription.Dispose(); }

}  // namespace tindrel
