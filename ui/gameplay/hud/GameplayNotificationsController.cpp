/*
 * Turns notification signals into a toast that closes itself. OnNotification receives the signal
 * from the bus, resolves and formats the text, shows the view and starts the lifetime timer;
 * Close, run by that timer, hides the view again. _isShowing links the two: it turns signals away
 * until Close clears it, so nothing is queued. Initialize has to run before signals get here.
 */
#include "ui/gameplay/hud/GameplayNotificationsController.h"

#include <exception>
#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/settings/GamePlaySettings.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Scheduler.h"

namespace tindrel {

GameplayNotificationsController::GameplayNotificationsController(std::shared_ptr<GameplayNotificationsView> view,
                                                                 std::shared_ptr<ILocalizationProvider> localization,
                                                                 std::shared_ptr<di::SignalBus> signalBus,
                                                                 std::shared_ptr<GamePlaySettings> settings,
                                                                 std::shared_ptr<rx::Scheduler> scheduler)
    : UiController(std::move(view)),
      _localization(std::move(localization)),
      _signalBus(std::move(signalBus)),
      _settings(std::move(settings)),
      _scheduler(std::move(scheduler)) {
    // The checks read the members because the parameters have been moved from by now and would be
    // null.
    if (!_localization) core::ThrowArgumentNullException("localization");
    if (!_signalBus) core::ThrowArgumentNullException("signalBus");
    if (!_settings) core::ThrowArgumentNullException("settings");
    if (!_scheduler) core::ThrowArgumentNullException("scheduler");
}

void GameplayNotificationsController::Initialize() {
    _disposable += SubscribeTotal<SignalGameplayNotification>(
        *_signalBus, "GameplayNotificationsController",
        [this](const SignalGameplayNotification& signal) { OnNotification(signal); });
}

// Both callbacks hold this, so the pending timer and the subscription are ended together.
void GameplayNotificationsController::Dispose() {
    _timer.Dispose();
    _disposable.Dispose();
}

void GameplayNotificationsController::OnNotification(const SignalGameplayNotification& signal) {
    // With a lifetime of 3 seconds, a message arriving 1 second into a toast is lost, while one
    // arriving after Close is shown.
    if (_isShowing) return;
    // The text comes first: a toast is marked showing only once it has one,
    // so a bad message cannot leave the line blocked for every later one.
    const std::string text = core::Format(TextOf(signal.Message), signal.Arguments);
    _isShowing = true;
    View->Show();
    View->NotificationText->SetText(text);
    _timer.Dispose();
    _timer = _scheduler->Timer(_settings->LifeTimeGameplayNotification, [this] { Close(); });
}

// An empty text and a failed lookup both end in the key, so Format has something to work on in
// either case.
std::string GameplayNotificationsController::TextOf(const std::string& key) {
    try {
        std::string text = _localization->Find(key);
        // A row without a text in the current language reads as its key.
        return text.empty() ? key : text;
    } catch (const std::exception&) {
        // The provider has logged the missing key.
        return key;
    }
}

void GameplayNotificationsController::Close() {
    _timer.Dispose();
    _isShowing = false;
    View->Hide();
}

}  // namespace tindrel
