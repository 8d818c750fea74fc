/*
 * Listens for content unlocks on the signal bus and passes each signal to the registered elements
 * in the order of their list. The work is done inside the signal's callback, with failures caught
 * per element and logged.
 */
#include "ui/gameplay/hud/UnlockableGameplayHudController.h"

#include <exception>
#include <string>
#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "platform/core/Log.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

UnlockableGameplayHudController::UnlockableGameplayHudController(
    std::shared_ptr<di::SignalBus> signalBus, std::vector<std::shared_ptr<IContentUnlockable>> unlockables)
    : _signalBus(std::move(signalBus)), _unlockables(std::move(unlockables)) {
    // The member is tested rather than the parameter, which is already empty after the move.
    if (!_signalBus) core::ThrowArgumentNullException("signalBus");
}

void UnlockableGameplayHudController::Initialize() {
    // The callback captures this and reads the list at the time of the signal, so the subscription
    // must end before the controller does.
    _subscription = SubscribeTotal<SignalContentUnlocked>(
        *_signalBus, "UnlockableGameplayHudController", [this](const SignalContentUnlocked& signal) {
            // One element that fails does not keep the content from the others.
            for (const auto& unlockable : _unlockables) {
                try {
                    unlockable->ContentUnlock(signal);
                } catch (const std::exception& error) {
                    core::Log::Error("UnlockableGameplayHudController",
                                     std::string("A content unlock could not be handed on: ") + error.what());
                }
            }
        });
}

}  // namespace tindrel
