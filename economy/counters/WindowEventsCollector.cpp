/*
 * Listens for windows becoming active and closing, and adds 1 per signal to a session counter
 * named after the window. Both handlers use one helper that builds the key and skips signals
 * without a window.
 */
#include "economy/counters/WindowEventsCollector.h"

#include <string>
#include <utility>

#include "foundation/signals/SignalWindowActive.h"
#include "foundation/signals/SignalWindowClose.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

WindowEventsCollector::WindowEventsCollector(std::shared_ptr<di::SignalBus> signalBus,
                                             std::shared_ptr<GameEventManager> gameEventManager)
    : _signalBus(std::move(signalBus)), _gameEventManager(std::move(gameEventManager)) {}

void WindowEventsCollector::Initialize() {
    // The helper is a local, so each handler keeps its own copy; for a window named "Shop" they
    // add to "Window.Shop.Open" and "Window.Shop.Close".
    auto count = [this](const std::shared_ptr<const IWindow>& window, const char* what) {
        if (window) _gameEventManager->AddValueCollector(EventLifeType::Session, "Window." + window->Name() + what, 1);
    };
    _disposable.Add(_signalBus->Subscribe<SignalWindowActive>(
        [count](const SignalWindowActive& signal) { count(signal.Window, ".Open"); }));
    _disposable.Add(_signalBus->Subscribe<SignalWindowClose>(
        [count](const SignalWindowClose& signal) { count(signal.Window, ".Close"); }));
}

void WindowEventsCollector::Dispose() { _disposable.Dispose(); }

}  // namespace tindrel
