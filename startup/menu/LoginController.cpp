/*
 * Turns the login form's clicks into a request or an error text, and the answer into an error or
 * profile data. OnLogin checks the fields locally and sends the request without waiting; the
 * outcome comes back separately as a SignalAuthorize on the bus, which OnAuthorize handles. Both
 * paths share the view's single error text, which an edit of either field clears. Initialize makes
 * the subscriptions and Dispose ends them.
 */
#include "startup/menu/LoginController.h"

#include <utility>

#include "foundation/content/settings/UrlSettings.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalAuthorize.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/MailAddress.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/IUrlOpener.h"
#include "webapi/requests/Authorization.h"

namespace tindrel::Menu {

LoginController::LoginController(std::shared_ptr<LoginView> view, std::shared_ptr<di::SignalBus> signalBus,
                                 std::shared_ptr<ILocalizationProvider> localizationProvider,
                                 std::shared_ptr<UrlSettings> urlSettings,
                                 std::shared_ptr<engine::IUrlOpener> urlOpener,
                                 std::shared_ptr<IValtorApiManager> valtorApiManager,
                                 std::shared_ptr<PlayerProfile> playerProfile)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _localizationProvider(std::move(localizationProvider)),
      _urlSettings(std::move(urlSettings)),
      _urlOpener(std::move(urlOpener)),
      _valtorApiManager(std::move(valtorApiManager)),
      _playerProfile(std::move(playerProfile)) {}

bool LoginController::IsEmail(std::string_view email) { return core::IsMailAddress(email); }

void LoginController::Initialize() {
    // Each handler below captures this, so its subscription goes into _disposable and must end
    // before the controller does.
    _disposable += SubscribeClick(View->Skip, [this] { _signalBus->Fire(SignalWindowBack()); });
    _disposable += SubscribeClick(View->ForgotPassword, [this] { _urlOpener->OpenURL(_urlSettings->SiteForgotPassword); });
    _disposable += SubscribeClick(View->Login, [this] { OnLogin(); });
    _disposable += View->Email.OnValueChanged().Subscribe([this](const std::string&) { HideError(); });
    _disposable += View->Password.OnValueChanged().Subscribe([this](const std::string&) { HideError(); });
    // The signal isn't matched to a request: whichever SignalAuthorize is fired on this bus
    // reaches OnAuthorize, whether or not this form asked for it.
    _disposable += _signalBus->Subscribe<SignalAuthorize>([this](const SignalAuthorize& signal) { OnAuthorize(signal); });
    HideError();
}

void LoginController::Dispose() { _disposable.Dispose(); }

void LoginController::OnLogin() {
    const std::string& email = View->Email.GetText();
    const std::string& password = View->Password.GetText();
    // Emptiness is tested before the address format, so an empty address with a filled password
    // gives Error.EmptyField and not Error.InvalidEmail. The password has no other check here.
    if (email.empty() || password.empty()) {
        ShowError("Error.EmptyField");
        return;
    }
    if (!IsEmail(email)) {
        ShowError("Error.InvalidEmail");
        return;
    }
    _valtorApiManager->Authorization(Authorization(email, password));
}

void LoginController::OnAuthorize(const SignalAuthorize& signal) {
    if (signal.ErrorCode == ValtorApiErrorCode::InvalidEmailOrPassword) {
        ShowError("Error.InvalidEmailOrPassword");
    } else if (signal.ErrorCode == ValtorApiErrorCode::AccountIsAlreadyTied) {
        ShowError("Error.AccountIsAlreadyTied");
    } else if (signal.ErrorCode == ValtorApiErrorCode::DeviceIsOccupied) {
        ShowError("Error.DeviceIsOccupied");
    } else if (signal.ErrorCode.IsSuccess()) {
        // The profile is written on success alone, from the signal's values and not from the typed
        // text, so a refused login leaves the earlier address and nick in place.
        _playerProfile->Email = signal.Email;
        _playerProfile->Nick = signal.NickName;
    }
}

// Takes a localization key, not a text: the lookup happens here and the view receives its result.
void LoginController::ShowError(const std::string& key) { View->SetError(_localizationProvider->Find(key), true); }

void LoginController::HideError() { View->SetError("", false); }

}  // namespace tindrel::Menu
