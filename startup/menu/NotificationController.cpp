/*
 * Turns each SignalError from the bus into the message and button caption of the notice, then lets
 * the button act on the kind of that notice. The kind passes from OnError to OnOk through _type,
 * so a click acts on the notice that came last. Both subscriptions start in Initialize and stay in
 * _disposable until Dispose.
 */
#include "startup/menu/NotificationController.h"

#include <utility>

#include "foundation/content/settings/UrlSettings.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/signals/SignalError.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/IUrlOpener.h"
#include "startup/menu/IAuthorizationService.h"

namespace tindrel::Menu {

NotificationController::NotificationController(std::shared_ptr<NotificationView> view,
                                               std::shared_ptr<di::SignalBus> signalBus,
                                               std::shared_ptr<ILocalizationProvider> localizationProvider,
                                               std::shared_ptr<UrlSettings> urlSettings,
                                               std::shared_ptr<engine::IUrlOpener> urlOpener,
                                               std::shared_ptr<IAuthorizationService> authorizationService)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _localizationProvider(std::move(localizationProvider)),
      _urlSettings(std::move(urlSettings)),
      _urlOpener(std::move(urlOpener)),
      _authorizationService(std::move(authorizationService)) {}

void NotificationController::Initialize() {
    // Both handlers capture this without owning it, so the subscriptions have to end before the
    // controller is destroyed.
    _disposable += _signalBus->Subscribe<SignalError>([this](const SignalError& signal) { OnError(signal); });
    _disposable += SubscribeClick(View->Ok, [this] { OnOk(); });
}

void NotificationController::Dispose() { _disposable.Dispose(); }

void NotificationController::OnError(const SignalError& signal) {
    View->Message->SetText(signal.Error);
    _type = signal.Type;
    // A kind other than these two changes the message but keeps the caption the button already
    // had.
    if (_type == ErrorType::Update) {
        View->ButtonText->SetText(_localizationProvider->Find("Ui.Button.Update"));
    } else if (_type == ErrorType::Error) {
        View->ButtonText->SetText(_localizationProvider->Find("Ui.Button.Ok"));
    }
}

void NotificationController::OnOk() {
    if (_type == ErrorType::Update) {
        _urlOpener->OpenURL(_urlSettings->ApplicationLink());
    } else if (_type == ErrorType::Error) {
        // Back is fired ahead of the new attempt, so a notice that the attempt raises comes after
        // it.
        _signalBus->Fire(SignalWindowBack());
        _authorizationService->Authorize();
    }
}

}  // namespace tindrel::Menu
