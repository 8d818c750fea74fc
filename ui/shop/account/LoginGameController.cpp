/*
 * Runs the e-mail sign-in form from the click to the server's answer. OnLogin checks the fields,
 * remembers the credentials in _sent and sends them; the answer comes back over the signal bus to
 * OnAuthorize, which takes _sent out again and branches on the error code. Two refusals open
 * another window above the form, through OpenOverForm, while the others end as text on the error
 * line. Registration feeds the same handlers: it fires the autofill signal and then a successful
 * SignalAuthorize.
 */
#include "ui/shop/account/LoginGameController.h"

#include <optional>
#include <string>
#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/interfaces/ILoadLevelService.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/settings/ErrorMessageUrlVo.h"
#include "foundation/signals/ErrorType.h"
#include "foundation/signals/SignalAccountIsAlreadyTiedData.h"
#include "foundation/signals/SignalAccountIsAlreadyTiedError.h"
#include "foundation/signals/SignalAuthorize.h"
#include "foundation/signals/SignalAutofillEmailAndPassword.h"
#include "foundation/signals/SignalDeviceIsOccupiedError.h"
#include "foundation/signals/SignalError.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/core/Log.h"
#include "platform/core/MailAddress.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/IUrlOpener.h"
#include "ui/shop/account/UnknownErrorText.h"
#include "webapi/ValtorApiErrorCode.h"
#include "webapi/requests/Authorization.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "LoginGameController";

}  // namespace

LoginGameController::LoginGameController(std::shared_ptr<LoginView> view, std::shared_ptr<di::SignalBus> signalBus,
                                         std::shared_ptr<ILoadLevelService> loadLevelService,
                                         std::shared_ptr<IValtorApiManager> valtorApiManager,
                                         std::shared_ptr<ILocalizationProvider> localizationProvider,
                                         std::shared_ptr<UrlSettings> urlSettings,
                                         std::shared_ptr<IDataService> dataService,
                                         std::shared_ptr<engine::IUrlOpener> urlOpener)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _loadLevelService(std::move(loadLevelService)),
      _valtorApiManager(std::move(valtorApiManager)),
      _localizationProvider(std::move(localizationProvider)),
      _urlSettings(std::move(urlSettings)),
      _dataService(std::move(dataService)),
      _urlOpener(std::move(urlOpener)) {}

// The bus subscriptions last from here to Dispose, not just while the window is open, so answers
// and autofill also arrive when the form is closed.
void LoginGameController::Initialize() {
    _disposable += SubscribeClick(View->Skip, [this] { OnSkip(); });
    _disposable += SubscribeClick(View->Login, [this] { OnLogin(); });
    _disposable += SubscribeClick(View->ForgotPassword, [this] {
        // A page that fails to open is only logged; the player sees no message.
        if (!_urlOpener->OpenURL(_urlSettings->SiteForgotPassword)) {
            core::Log::Warning(Tag, "The forgotten-password page could not be opened");
        }
    });
    // An error describes the text that was submitted, so an edit of either field removes it.
    _disposable += View->Email.OnValueChanged().Subscribe([this](const std::string&) { SetError("", false); });
    _disposable += View->Password.OnValueChanged().Subscribe([this](const std::string&) { SetError("", false); });
    _disposable += SubscribeTotal<SignalAuthorize>(*_signalBus, Tag,
                                                   [this](const SignalAuthorize& signal) { OnAuthorize(signal); });
    _disposable += SubscribeTotal<SignalAutofillEmailAndPassword>(
        *_signalBus, Tag, [this](const SignalAutofillEmailAndPassword& signal) { OnAutoFill(signal); });
    SetError("", false);
}

void LoginGameController::Dispose() { _disposable.Dispose(); }

void LoginGameController::OnLogin() {
    const std::string& email = View->Email.GetText();
    const std::string& password = View->Password.GetText();
    // Emptiness is tested before the address format, so a blank e-mail gives the empty-field text
    // and not the incorrect-address one.
    if (email.empty() || password.empty()) {
        ShowError(_localizationProvider->Find("Error.EmptyField"));
        return;
    }
    const std::optional<std::string> address = core::ParseMailAddress(email);
    if (!address) {
        ShowError(_localizationProvider->Find("Error.IncorrectEmail"));
        return;
    }
    // The parsed address is sent, not the raw field text, while the password goes out as typed.
    // _sent is filled before the request so that the answer finds it.
    _sent = Authorization(*address, password);
    _valtorApiManager->Authorization(*_sent);
    // Blocks a second sign-in while this one runs; OnAuthorize enables the button again, whatever
    // the result.
    View->Login.Interactable = false;
}

void LoginGameController::OnAuthorize(const SignalAuthorize& signal) {
    View->Login.Interactable = true;
    // Taking the credentials out at once means that a later answer cannot pick up those of an
    // earlier request.
    const std::optional<Authorization> sent = std::exchange(_sent, std::nullopt);
    const ValtorApiErrorCode code = signal.ErrorCode;
    if (code.IsSuccess()) {
        _dataService->SetBool(StoredKeys::Siteauthorize, true);
        // An existing profile drops the ProgressIsRestored mark, if stored, and loads the menu. A
        // new profile, as after a registration, skips both and goes straight on to the token
        // validation.
        if (!signal.IsNewProfile) {
            if (_dataService->Has(StoredKeys::ProgressIsRestored)) _dataService->Delete(StoredKeys::ProgressIsRestored);
            _loadLevelService->LoadMenu();
        }
        _valtorApiManager->TokenValidation();
        // The registration's success comes here too while this window is closed:
        // a back then would close whatever window is on top.
        if (InFocus()) _signalBus->Fire(SignalWindowBack());
    } else if (code == ValtorApiErrorCode::InvalidEmailOrPassword) {
        ShowError(_localizationProvider->Find("Error.InvalidEmailOrPassword"));
    } else if (code == ValtorApiErrorCode::EmailNotVerified) {
        ShowError(_localizationProvider->Find("Error.EmailNotVerified"));
    } else if (code == ValtorApiErrorCode::AccountIsAlreadyTied) {
        // The order of the three steps matters: the unlink controller takes the credentials, price
        // and balance from the data signal, so that signal goes out before its window opens.
        // Opened first, the window would still show the previous conflict.
        _signalBus->Fire(SignalAccountIsAlreadyTiedError());
        // Only a sign-in of this window is answered so; the form is the last resort.
        const std::string& email = View->Email.GetText();
        // Credentials as sent win over the fields, which may have been edited since. Without them
        // the form is read, and an address that does not parse is passed on as raw text.
        Authorization credentials =
            sent ? *sent : Authorization(core::ParseMailAddress(email).value_or(email), View->Password.GetText());
        _signalBus->Fire(SignalAccountIsAlreadyTiedData(std::move(credentials), signal.UnlinkPrice, signal.SiteBalance));
        OpenOverForm("UnlinkDeviceWindow");
    } else if (code == ValtorApiErrorCode::DeviceIsOccupied) {
        _signalBus->Fire(SignalDeviceIsOccupiedError());
        // This conflict offers no unlink inside the game: the notice carries a link to the site's
        // unlink page instead.
        OpenUnlinkErrorMessage(_localizationProvider->Find("Error.DeviceIsOccupied"));
    } else {
        // The remaining codes share one text with the number added, so code 17 ends in "(17)".
        ShowError(UnknownErrorText(*_localizationProvider, code));
    }
}

void LoginGameController::SetError(const std::string& text, bool visible) { View->SetError(text, visible); }

void LoginGameController::OnSkip() { _signalBus->Fire(SignalWindowBack()); }

void LoginGameController::OpenUnlinkErrorMessage(const std::string& message) {
    // As with the unlink window, the content is fired first and the window opened after it.
    _signalBus->Fire(SignalError(ErrorType::Error, message,
                                 ErrorMessageUrlVo(_urlSettings->UnlinkAccount, _localizationProvider->Find("Error.CanUnlink"),
                                                   _localizationProvider->Find("Error.CanUnlinkHere"))));
    OpenOverForm("ErrorMessageWindow");
}

// Fills the form with the account just registered, so the player need not type it again.
void LoginGameController::OnAutoFill(const SignalAutofillEmailAndPassword& signal) {
    View->Email.SetText(signal.Email);
    View->Password.SetText(signal.Password);
}

// The form stays beneath the window of its own conflict, with its fields, so
// that the player signs in again there once the device is free.
void LoginGameController::OpenOverForm(const char* windowType) {
    // Hide reads this flag. It covers just the Fire call, so a Hide that happens while the new
    // window opens keeps the password, and a later one empties the field.
    _coveredByConflict = true;
    try {
        _signalBus->Fire(SignalWindowOpen(std::string(windowType)));
    } catch (...) {
        // Reset on an exception too; a flag left set would make later closings keep the password.
        _coveredByConflict = false;
        throw;
    }
    _coveredByConflict = false;
}

// A closed window keeps no password.
void LoginGameController::Hide() {
    // Only the password is emptied here, without notifying the field's listeners, so the error
    // line is not touched.
    if (!_coveredByConflict) View->Password.SetTextWithoutNotify("");
    View->Hide();
}

}  // namespace tindrel
