/*
 * Runs the deposit pop-up: it reads the typed amount, checks it against the limits and the site
 * balance, sends one deposit at a time and handles the answer. OnOkClick raises the pending flag
 * and opens the wait; OnMakeDepositCallback closes the wait and lowers the flag. Two further flags
 * follow the token validations, so that a successful deposit is followed by a validation asked for
 * after it. Errors in the input are shown in the view, while failures of the deposit go out as
 * notifications.
 */
#include "ui/shop/wallet/DepositController.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "backend/account/DepositManager.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/interfaces/WindowState.h"
#include "foundation/numbers/BigIntegerText.h"
#include "foundation/signals/SignalCompletedDepositFromSiteToGame.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalOpenWaiting.h"
#include "foundation/signals/SignalTokenValidationError.h"
#include "foundation/signals/SignalTokenValidationSuccess.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "DepositController";
constexpr const char* WaitingWindow = "Waiting";
// Typed text beyond this is not an amount anyone means; it is refused unread.
constexpr std::size_t MaxAmountText = 64;

}  // namespace

DepositController::DepositController(std::shared_ptr<DepositView> view, std::shared_ptr<di::SignalBus> signalBus,
                                     std::shared_ptr<IValtorApiManager> valtorApiManager,
                                     std::shared_ptr<IDepositManager> depositManager,
                                     std::shared_ptr<ILocalizationProvider> localizationProvider,
                                     std::shared_ptr<WindowState> windowState)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _valtorApiManager(std::move(valtorApiManager)),
      _depositManager(std::move(depositManager)),
      _localizationProvider(std::move(localizationProvider)),
      _windowState(std::move(windowState)) {}

void DepositController::Initialize() {
    _disposable += SubscribeClick(View->Cancel, [this] { OnCancelClick(); });
    _disposable += SubscribeClick(View->Ok, [this] { OnOkClick(); });
    _disposable += SubscribeClick(View->Max, [this] { OnMaxClick(); });
    // The old error goes away once the field has been edited; the new text is not checked until Ok
    // is clicked.
    _disposable += View->InputField.OnEndEdit().Subscribe([this](const std::string&) { View->SetError(std::string()); });
    _disposable += SubscribeTotal<SignalCompletedDepositFromSiteToGame>(
        *_signalBus, Tag, [this](const SignalCompletedDepositFromSiteToGame& signal) { OnMakeDepositCallback(signal); });
    // Success and error count alike: what matters here is that the validation is no longer out.
    _disposable += SubscribeTotal<SignalTokenValidationSuccess>(*_signalBus, Tag, [this] { OnValidationAnswered(); });
    _disposable += SubscribeTotal<SignalTokenValidationError>(*_signalBus, Tag, [this] { OnValidationAnswered(); });
}

void DepositController::Dispose() { _disposable.Dispose(); }

void DepositController::Show() {
    // While a deposit is pending, the limit text stays as it was when the pop-up is shown again.
    if (!_depositPending) {
        const DepositSettingsVo& settings = _depositManager->DepositSettings();
        View->SetLimitText(_localizationProvider->Find("Ui.Deposit.LimitValues"), settings.DepositLowerLimit,
                           settings.DepositUpperLimit);
    }
    View->Show();
}

// Returns nothing for text that is too long or is not a whole number; the caller treats both as
// too small an amount.
std::optional<int64_t> DepositController::ParseAmount(std::string_view text) {
    if (text.size() > MaxAmountText) return std::nullopt;
    mpz_class value;
    if (!TryParseBigInteger(text, value)) return std::nullopt;
    // Past 64 bits an amount is held at the bound, which the limits refuse as any other.
    constexpr int64_t Bound = std::numeric_limits<int64_t>::max();
    if (value > Bound) return Bound;
    // The lower bound mirrors the upper one, and a number held there is still negative, so
    // CheckAmount gives it the message for negatives.
    if (value < -Bound) return -Bound;
    return static_cast<int64_t>(value.get_si());
}

// Tests run from the most specific message on, and the first that fails is shown. With limits 10
// to 500 and a balance of 200, -5 is negative, 5 too small, 600 too large and 300 more than the
// balance, while 150 passes and clears the error.
bool DepositController::CheckAmount(int64_t amount) {
    const DepositSettingsVo& settings = _depositManager->DepositSettings();
    // Must come before the lower limit, which would otherwise catch negatives under the wrong
    // message.
    if (amount < 0) {
        // The key's first letter after the dot is the Cyrillic Es, as the table has it.
        SetError("Error.\xD0\xA1" "antBeNegative");
        return false;
    }
    if (amount < settings.DepositLowerLimit) {
        SetError("Error.LessThanAcceptable");
        return false;
    }
    if (amount > settings.DepositUpperLimit) {
        SetError("Error.MoreThanAcceptable");
        return false;
    }
    if (amount > settings.SiteBalance) {
        SetError("Error.NotEnoughValtor");
        return false;
    }
    View->SetError(std::string());
    return true;
}

void DepositController::OnOkClick() {
    const std::optional<int64_t> amount = ParseAmount(View->InputField.GetText());
    if (!amount) {
        // Not a number: no amount at all, below what may be deposited.
        SetError("Error.LessThanAcceptable");
    } else if (_depositPending) {
        core::Log::Warning(Tag, "A deposit is still waiting for its answer: nothing more is sent");
    } else if (CheckAmount(*amount)) {
        // Both flags are set before the signal and the request, so an answer that arrives during
        // either call finds them ready.
        _depositPending = true;
        _validationAnswered = false;
        _signalBus->Fire(SignalOpenWaiting());
        _depositManager->MakeDepositFromSite(static_cast<int32_t>(*amount));
    }
    // Asked on every click of Ok, even when the amount was refused or an earlier deposit is still
    // waiting.
    _valtorApiManager->TokenValidation();
}

void DepositController::OnCancelClick() { _signalBus->Fire(SignalWindowBack()); }

void DepositController::OnMaxClick() {
    // Only fills in the field; the amount is still checked when Ok is clicked.
    View->InputField.SetText(std::to_string(_depositManager->GetMaxValtorForDeposit()));
}

// Each window closes once: the wait this pop-up opened, then, on success, the
// pop-up itself, and each only while it is the window on top, so a reply that
// finds another window there closes nothing of someone else's.
void DepositController::OnMakeDepositCallback(const SignalCompletedDepositFromSiteToGame& signal) {
    if (!_depositPending) {
        core::Log::Warning(Tag, "A deposit answer came with none sent from here: it is skipped");
        return;
    }
    CloseIfOnTop(WaitingWindow);
    // Lowered for failures as well as success, so the player can try again after a refusal.
    _depositPending = false;
    const ValtorApiErrorCode code = signal.ErrorCode;
    if (code.IsSuccess()) {
        if (InFocus()) _signalBus->Fire(SignalWindowBack());
        // With the deposit's own validation still out, this ask shares its
        // answer, which may predate the deposit: one more follows it.
        _validateAgain = !_validationAnswered;
        _valtorApiManager->TokenValidation();
    } else if (code == ValtorApiErrorCode::NotAllowed) {
        Notify("Error.DepositLimited");
    } else if (code == ValtorApiErrorCode::EmailNotVerified) {
        Notify("Error.EmailNotVerified");
    } else {
        Notify("Error.UnknownErrorInGame");
    }
}

void DepositController::OnValidationAnswered() {
    _validationAnswered = true;
    if (!_validateAgain) return;
    // Lowered before the ask, so the answer to this extra validation does not start another one.
    _validateAgain = false;
    _valtorApiManager->TokenValidation();
}

void DepositController::SetError(const char* key) { View->SetError(_localizationProvider->Find(key)); }

void DepositController::Notify(const char* key) { _signalBus->Fire(SignalGameplayNotification(key)); }

bool DepositController::CloseIfOnTop(const char* name) {
    // The name is compared at the time of the call, so a window that has since been covered or
    // closed is left alone.
    if (_windowState->Name != name) return false;
    _signalBus->Fire(SignalWindowBack());
    return true;
}

}  // namespace tindrel
