/*
 * Adapts the language-changed signal to a plain callback; the subscription goes to the caller, and
 * no copy is kept here.
 */
#include "ui/framework/services/LocalizationManager.h"

#include <utility>

#include "foundation/signals/SignalLanguageChanged.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

rx::Disposable LocalizationManager::Listen(std::function<void()> action) {
    return _signalBus->Subscribe<SignalLanguageChanged>([action = std::move(action)] { action(); });
}

}  // namespace tindrel
