/*
 * Takes a new site account from the filled form to a signed-in player. A click runs the e-mail
 * checks, the password checks and the referral code parsing in that order, and the first failure
 * shows its text and sends nothing. What is sent is also kept in _sent until the response. A
 * success is then announced as a series of signals, which fill the login form and run the login
 * controller's success path; a refusal becomes text on this form.
 */
#include "ui/shop/account/RegistrationController.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "backend/account/ValtorMergeNetworkService.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/settings/IGameSettingsDatabase.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/signals/SignalAuthorize.h"
#include "foundation/signals/SignalAutofillEmailAndPassword.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalRegistrationComplete.h"
#include "foundation/signals/SignalRegistrationResponse.h"
#include "foundation/signals/SignalSiteReferrerCode.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Format.h"
#include "platform/core/MailAddress.h"
#include "platform/core/Text.h"
#include "platform/di/SignalBus.h"
#include "ui/shop/account/UnknownErrorText.h"
#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "RegistrationController";

// The whole text as a 32-bit decimal integer, or none.
std::optional<int32_t> ParseCode(const std::string& text) {
    // from_chars skips no spaces and takes no plus sign. "123" gives 123; "12a" stops before the
    // end, and "99999999999" does not fit 32 bits, so both give none.
    int32_t code = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, code);
    if (error != std::errc() || stop != end) return std::nullopt;
    return code;
}

}  // namespace

RegistrationController::RegistrationController(std::shared_ptr<RegistrationView> view,
                                               std::shared_ptr<di::SignalBus> signalBus,
                                               std::shared_ptr<IGameSettingsDatabase> gameSettingsDatabase,
                                               std::shared_ptr<IValtorApiManager> valtorApiManager,
                                               std::shared_ptr<IValtorMergeNetworkService> networkService,
                                               std::shared_ptr<ILocalizationProvider> localizationProvider)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _gameSettingsDatabase(std::move(gameSettingsDatabase)),
      _valtorApiManager(std::move(valtorApiManager)),
      _networkService(std::move(networkService)),
      _localizationProvider(std::move(localizationProvider)) {}

void RegistrationController::Initialize() {
    _disposable += SubscribeClick(View->Close, [this] { OnCloseClick(); });
    _disposable += SubscribeClick(View->Register, [this] { OnRegisterClick(); });
    _disposable += SubscribeTotal<SignalRegistrationResponse>(
        *_signalBus, Tag, [this](const SignalRegistrationResponse& signal) { OnRegistrationResponse(signal); });
    _disposable += SubscribeTotal<SignalSiteReferrerCode>(
        *_signalBus, Tag, [this](const SignalSiteReferrerCode& signal) { SetReferralCode(signal.Code); });
    // Starts with an empty, editable field; a code that arrives later by signal replaces whatever
    // was typed.
    SetReferralCode(NoCode);
    View->SetError("");
}

void RegistrationController::Dispose() { _disposable.Dispose(); }

void RegistrationController::SetReferralCode(int32_t code) {
    if (code == NoCode) {
        // NoCode shows as an empty field, not as "-1", so OnRegisterClick sends no code for it.
        View->ReferralCode.SetTextWithoutNotify("");
        View->ReferralCode.Interactable = true;
        return;
    }
    View->ReferralCode.SetTextWithoutNotify(std::to_string(code));
    View->ReferralCode.Interactable = false;
}

bool RegistrationController::CheckCorrectEmail() {
    const std::string& email = View->Email.GetText();
    const std::string& confirm = View->ConfirmEmail.GetText();
    // The three fields are checked together first, so a blank confirmation is reported as empty
    // and not as a mismatch.
    if (email.empty() || View->Password.GetText().empty() || confirm.empty()) {
        View->SetError(_localizationProvider->Find("Error.EmptyField"));
        return false;
    }
    // The comparison is exact: a difference in letter case or a trailing space counts as a
    // mismatch.
    if (email != confirm) {
        View->SetError(_localizationProvider->Find("Error.EmailsDoNotMatch"));
        return false;
    }
    if (!core::ParseMailAddress(email)) {
        View->SetError(_localizationProvider->Find("Error.IncorrectEmail"));
        return false;
    }
    return true;
}

bool RegistrationController::CheckCorrectPassword() {
    const GameSettingVo& settings = _gameSettingsDatabase->GameSetting();
    // Length is counted in UTF-16 units, not bytes: "é" as a single code point counts 1 although
    // UTF-8 stores it in 2 bytes, and an emoji outside the basic plane counts 2.
    const size_t length = core::Utf16Length(View->Password.GetText());
    // A negative minimum is raised to 0 before the cast; cast directly, -1 would become a huge
    // size and refuse every password. With a minimum of 6, a length of 5 is refused and 6 passes.
    if (length < static_cast<size_t>(std::max(settings.MinimumPasswordSize, 0))) {
        View->SetError(core::Format(_localizationProvider->Find("Error.PasswordTooShort"), {settings.MinimumPasswordSize}));
        return false;
    }
    // A negative maximum means no upper limit. The limit itself is allowed: with 20, a length of
    // 20 passes and 21 is refused.
    if (settings.MaximumPasswordSize >= 0 && length > static_cast<size_t>(settings.MaximumPasswordSize)) {
        View->SetError(core::Format(_localizationProvider->Find("Error.PasswordTooLong"), {settings.MaximumPasswordSize}));
        return false;
    }
    return true;
}

void RegistrationController::OnRegisterClick() {
    if (!CheckCorrectEmail()) return;
    if (!CheckCorrectPassword()) return;
    // The request carries the text "fail" in place of an address when the external IP is not
    // known.
    const std::string ip = _networkService->HasExternalIP() ? _networkService->GetIp() : std::string("fail");
    // Stays empty for a blank field, which is a valid registration without an inviter; just a text
    // that is there but does not parse stops the request.
    std::optional<int32_t> referralCode;
    const std::string& codeText = View->ReferralCode.GetText();
    if (!codeText.empty()) {
        referralCode = ParseCode(codeText);
        // Sending without it would register the player as invited by nobody.
        if (!referralCode) {
            View->SetError(_localizationProvider->Find("Error.IncorrectReferralCode"));
            return;
        }
    }
    View->SetError("");
    // Stored before the request goes out, so that the response finds the values. Unlike the login
    // form, this one sends the address as typed.
    _sent = SignalAutofillEmailAndPassword(View->Email.GetText(), View->Password.GetText());
    _valtorApiManager->Registration(_sent->Email, _sent->Password, ip, referralCode);
}

void RegistrationController::OnCloseClick() { _signalBus->Fire(SignalWindowBack()); }

void RegistrationController::OnRegistrationResponse(const SignalRegistrationResponse& signal) {
    const ValtorApiErrorCode code = signal.ErrorCode;
    // Emptied on a refusal as well; the next click stores the values anew.
    const std::optional<SignalAutofillEmailAndPassword> sent = std::exchange(_sent, std::nullopt);
    if (code.IsSuccess()) {
        // The player may have closed the window while the request ran: a back
        // then would close whatever window is on top.
        const bool open = InFocus();
        _signalBus->Fire(SignalGameplayNotification("Error.EmailNotVerified"));
        // Must come before the back signal: without sent values the form is read, and Hide empties
        // its password when the window closes.
        _signalBus->Fire(sent ? *sent : SignalAutofillEmailAndPassword(View->Email.GetText(), View->Password.GetText()));
        // The login controller listens to this signal, so the new account is marked as signed in
        // and its token validated there.
        _signalBus->Fire(SignalAuthorize(ValtorApiErrorCode::Success, true, 0, 0, signal.Reply.Email, signal.Reply.Nickname));
        // Completion is announced last, when the back signal has already been fired.
        if (open) _signalBus->Fire(SignalWindowBack());
        _signalBus->Fire(SignalRegistrationComplete());
        return;
    }
    if (code == ValtorApiErrorCode::EmailAlreadyInUse) {
        View->SetError(_localizationProvider->Find("Error.EmailAlreadyExists"));
    } else if (code == ValtorApiErrorCode::DeviceIsOccupied) {
        View->SetError(_localizationProvider->Find("Error.DeviceIsOccupied"));
    } else {
        View->SetError(UnknownErrorText(*_localizationProvider, code));
    }
}

// A closed window keeps no password.
void RegistrationController::Hide() {
    View->Password.SetTextWithoutNotify("");
    View->Hide();
}

}  // namespace tindrel
