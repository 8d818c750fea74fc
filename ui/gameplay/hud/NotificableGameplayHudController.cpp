/*
 * Passes badge signals from the bus to the buttons one after another, in the order of the list
 * given at construction. Nothing is handed on until Initialize has subscribed.
 */
#include "ui/gameplay/hud/NotificableGameplayHudController.h"

#include <exception>
#include <string>
#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/signals/SignalNotificationImage.h"
#include "platform/core/Log.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

NotificableGameplayHudController::NotificableGameplayHudController(
    std::shared_ptr<di::SignalBus> signalBus, std::vector<std::shared_ptr<INotificableButton>> buttons)
    : _signalBus(std::move(signalBus)), _buttons(std::move(buttons)) {
    // A null bus throws, while an empty button list is accepted and signals then reach no one.
    if (!_signalBus) core::ThrowArgumentNullException("signalBus");
}

void NotificableGameplayHudController::Initialize() {
    _subscription = SubscribeTotal<SignalNotificationImage>(
        *_signalBus, "NotificableGameplayHudController", [this](const SignalNotificationImage& signal) {
            for (const auto& button : _buttons) {
                // The try sits inside the loop, so a button that throws a std::exception is logged
                // and the loop moves on to the next.
                try {
                    button->Notification(signal);
                } catch (const std::exception& error) {
                    core::Log::Error("NotificableGameplayHudController",
                                     std::string("A badge could not be handed on: ") + error.what());
                }
            }
        });
}

}  // namespace tindrel
