/*
 * Turns the OK button of the withdrawal confirmation into a server request for the whole hard
 * balance, and the server's answer into a message. The click closes the dialog, checks the
 * balance, hands over the exchange and a token validation, then opens the waiting screen. The
 * outcome comes back later as a signal on the bus, so the sending and answering halves share no
 * pending flag.
 */
#include "ui/shop/wallet/WithdrawConfirmController.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include <gmpxx.h>

#include "economy/signals/SubscribeTotal.h"
#include "ecs/generated/Item/ItemEntity.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalOpenWaiting.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWithdrawalConfirmationResult.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/IUrlOpener.h"
#include "ui/framework/services/IRateUsService.h"
#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "WithdrawConfirmController";

}  // namespace

WithdrawConfirmController::WithdrawConfirmController(std::shared_ptr<WithdrawConfirmView> view,
                                                     std::shared_ptr<di::SignalBus> signalBus,
                                                     std::shared_ptr<IValtorApiManager> valtorApiManager,
                                                     std::shared_ptr<IRateUsService> rateUsService,
                                                     std::shared_ptr<UrlSettings> urlSettings,
                                                     std::shared_ptr<ICurrenciesService> currenciesService,
                                                     std::shared_ptr<engine::IUrlOpener> urlOpener)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _valtorApiManager(std::move(valtorApiManager)),
      _rateUsService(std::move(rateUsService)),
      _urlSettings(std::move(urlSettings)),
      _currenciesService(std::move(currenciesService)),
      _urlOpener(std::move(urlOpener)) {}

// Every subscription captures this and is collected in _disposable, so Dispose() has to run before
// the controller is destroyed.
void WithdrawConfirmController::Initialize() {
    _disposable += SubscribeClick(View->ButtonOk, [this] { ExchangeHardToValtor(); });
    _disposable += SubscribeClick(View->ButtonCancel, [this] { _signalBus->Fire(SignalWindowBack()); });
    _disposable += SubscribeClick(View->ButtoCabinerUrl, [this] {
        if (!_urlOpener->OpenURL(_urlSettings->CabinetUrl)) core::Log::Warning(Tag, "The cabinet could not be opened");
    });
    _disposable += SubscribeTotal<SignalWithdrawalConfirmationResult>(
        *_signalBus, Tag, [this](const SignalWithdrawalConfirmationResult& signal) { OnWithdrawalResul(signal); });
}

void WithdrawConfirmController::Dispose() { _disposable.Dispose(); }

void WithdrawConfirmController::ExchangeHardToValtor() {
    ItemEntity& hard = _currenciesService->GetCurrency(ECurrencyType::Hard);
    // Fired ahead of all the checks, so the early returns below also leave with the dialog asked
    // to close.
    _signalBus->Fire(SignalWindowBack());
    const auto* amount = hard.currencyAmount();
    if (amount == nullptr) {
        core::Log::Error(Tag, "The hard currency has no amount: nothing is sent");
        return;
    }
    // An empty or negative balance ends here silently, with no request, no notification and no
    // wait.
    if (amount->Value <= 0) return;
    // The request carries a 32-bit amount. A balance beyond it is not the
    // server's (its balances are 32-bit), so nothing is sent rather than a
    // part of it passed off as the whole.
    if (amount->Value > std::numeric_limits<int32_t>::max()) {
        core::Log::Error(Tag, "The hard balance does not fit a withdrawal request: nothing is sent");
        _signalBus->Fire(SignalGameplayNotification("Error.UnknownErrorInGame"));
        return;
    }
    // get_si() would cut a number too large for a long, so both range checks must come first. They
    // leave 1 to 2147483647, which the cast keeps exactly; 2147483648 has already been refused.
    _valtorApiManager->ExchangeHardToValtor(static_cast<int32_t>(amount->Value.get_si()));
    _valtorApiManager->TokenValidation();
    // Reached only once the requests are handed over, so a refused balance opens no waiting
    // screen.
    _signalBus->Fire(SignalOpenWaiting());
}

// Success (0) leads to the rating prompt and EmailNotVerified (83) to its own text. Any other
// code, including -1 for an unreadable reply, shows the general error.
void WithdrawConfirmController::OnWithdrawalResul(const SignalWithdrawalConfirmationResult& signal) {
    if (signal.ErrorCode.IsSuccess()) {
        _rateUsService->ShowRateUs();
    } else if (signal.ErrorCode == ValtorApiErrorCode::EmailNotVerified) {
        _signalBus->Fire(SignalGameplayNotification("Error.EmailNotVerified"));
    } else {
        _signalBus->Fire(SignalGameplayNotification("Error.UnknownErrorInGame"));
    }
}

}  // namespace tindrel
