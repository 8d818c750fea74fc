#include "economy/shop/HardShopService.h"

#include <utility>

#include "ecs/generated/Item/ItemEntity.h"
#include "foundation/interfaces/WindowTypes.h"
#include "foundation/numbers/SaturatingInt64.h"
#include "foundation/signals/SignalBuyProduct.h"
#include "foundation/signals/SignalBuyProductFailed.h"
#include "foundation/signals/SignalConfirmPurchaseAlert.h"
#include "foundation/signals/SignalDebitHardPlace.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalNotEnoughHard.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {
constexpr std::string_view kTag = "HardShopService";

int64_t ToInt64(const mpz_class& value) { return SaturatingInt64(value); }
}  // namespace

HardShopService::HardShopService(std::shared_ptr<IAnalyticsWrapper> analyticsWrapper,
                                 std::shared_ptr<ICurrenciesService> currenciesService,
                                 std::shared_ptr<IValtorApiManager> valtorApiManager,
                                 std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<rx::Scheduler> scheduler)
    : _analyticsWrapper(std::move(analyticsWrapper)),
      _currenciesService(std::move(currenciesService)),
      _valtorApiManager(std::move(valtorApiManager)),
      _signalBus(std::move(signalBus)),
      _scheduler(std::move(scheduler)) {}

bool HardShopService::BuyProduct(const HardPlace& place, const Currency& price, EProductType type,
                                 std::function<void()> onConfirmed) {
    _analyticsWrapper->Event(EventKey::HardCountClick, {{"placement", place.Place}});

    // The debit always falls on Hard, so a price in any other currency (a video
    // price above all) would charge Valtor for something never priced in it.
    if (price.Type != ECurrencyType::Hard) {
        core::Log::Warning(kTag, "A purchase at " + place.Place + " is not priced in Hard currency; refused");
        return false;
    }

    if (_currenciesService->IsCanBuy(price)) {
        if (_waitingPurchase) return false;
        // Each pop-up keeps its own place, price, product and caller's part, so the
        // one confirmed is the one bought.
        _signalBus->Fire(SignalConfirmPurchaseAlert(
            ToInt64(price.Value), [this, place, amount = price.Value, type, onConfirmed = std::move(onConfirmed)]() {
                Confirm(place, amount, type, onConfirmed);
            }));
        return true;
    }

    const mpz_class hard = _currenciesService->GetCurrency(ECurrencyType::Hard).currencyAmount()->Value;
    _signalBus->Fire(SignalNotEnoughHard(ToInt64(price.Value - hard)));
    _signalBus->Fire(SignalWindowOpen(std::string(WindowTypes::NotEnoughCashWindow)));
    return false;
}

// Two pop-ups may be on screen before either is confirmed; only the first
// confirmation goes to the backend, as one record is all that can be answered.
void HardShopService::Confirm(const HardPlace& place, const mpz_class& price, EProductType type,
                              const std::function<void()>& onConfirmed) {
    if (_waitingPurchase) {
        core::Log::Warning(kTag, "A purchase is already waiting for the backend; the confirmation at " + place.Place +
                                     " is refused");
        return;
    }

    _debitValue = ToInt64(price);
    _waitingPurchase = true;
    _place = place;

    std::string text;
    if (type == EProductType::Skill) {
        text = place.Place;
    } else if (type == EProductType::Cat) {
        text = price.get_str();
    }

    _productType = type;
    _productText = text;

    _replySubscription = _signalBus->Subscribe<SignalBuyProduct>(
        [this](const SignalBuyProduct& signal) { OnDebitHardCurrency(signal); });
    _failureSubscription = _signalBus->Subscribe<SignalBuyProductFailed>([this](const SignalBuyProductFailed& signal) {
        if (signal.ProductType == _productType && signal.Parameter == _productText) OnBuyProductFailed(signal.ErrorCode);
    });
    _replyTimeout = _scheduler->RealTimeTimer(ReplyTimeoutSeconds, [this]() { OnReplyTimeout(); });
    if (onConfirmed) onConfirmed();
    _valtorApiManager->BuyProduct(type, text);
}

// SignalBuyProduct comes only for an accepted purchase, but for any product: a
// lootbox or science purchase is answered on the same signal.
void HardShopService::OnDebitHardCurrency(const SignalBuyProduct& signal) {
    if (!_waitingPurchase) return;
    if (signal.ProductType != _productType || signal.Parameter != _productText) return;
    const HardPlace place = *_place;
    const int64_t debit = _debitValue;
    ClearPending();

    // The backend's next balance replaces this local value anyway.
    _currenciesService->Substraction(Currency(ECurrencyType::Hard, mpz_class(static_cast<long>(debit))));
    // Paid for: whoever sold the product must hear it, whichever listener fails.
    _signalBus->FireGuarded(SignalDebitHardPlace(place));
}

void HardShopService::OnBuyProductFailed(ValtorApiErrorCode errorCode) {
    if (!_waitingPurchase) return;
    core::Log::Warning(kTag, "The purchase at " + _place->Place + " failed: " + errorCode.ToString());
    ClearPending();
    _signalBus->Fire(SignalGameplayNotification(PurchaseFailedMessage));
}

void HardShopService::OnReplyTimeout() {
    if (!_waitingPurchase) return;
    core::Log::Warning(kTag, "The purchase at " + _place->Place + " got no reply in time");
    ClearPending();
    _signalBus->Fire(SignalGameplayNotification(PurchaseFailedMessage));
}

void HardShopService::ClearPending() {
    _replySubscription.Dispose();
    _failureSubscription.Dispose();
    _replyTimeout.Dispose();
    _waitingPurchase = false;
    _debitValue = 0;
    _place.reset();
    _productType = EProductType::Skill;
    _productText.clear();
}

bool HardShopService::SubstractionHard(int64_t amount) {
    const Currency debit(ECurrencyType::Hard, mpz_class(static_cast<long>(amount)));
    if (!_currenciesService->IsCanBuy(debit)) return false;
    _currenciesService->Substraction(debit);
    return true;
}

void HardShopService::Dispose() {
    _replySubscription.Dispose();
    _failureSubscription.Dispose();
    _replyTimeout.Dispose();
    _disposable.Dispose();
}

}  // namespace tindrel
