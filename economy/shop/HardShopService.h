#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "webapi/ValtorApiErrorCode.h"
#include "economy/shop/IHardShopService.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/di/Fwd.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"

namespace tindrel {

struct SignalBuyProduct;

// Runs every purchase paid with Valtor: confirmation by the player, the purchase
// on the backend, and on its accepting reply the local debit and the notice to
// the place that was paid for.
//
// One purchase at a time: the confirmation makes the pending record (place,
// price, product and parameter text), and only the backend's reply to that
// product completes it. A failed or unanswered purchase clears the record and
// tells the player, so the shop never stays locked (the facade reports a refused
// purchase with SignalBuyProductFailed, naming its product); a confirmation while a record
// is pending is refused.
class HardShopService final : public IHardShopService, public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<IAnalyticsWrapper, ICurrenciesService, IValtorApiManager, di::SignalBus, rx::Scheduler>;

    // Longer than the web layer's own time-out, so that a reply can no longer
    // arrive once the record is cleared.
    static constexpr float ReplyTimeoutSeconds = 65.0f;
    // The notice shown when a purchase failed or went unanswered.
    static constexpr const char* PurchaseFailedMessage = "Ui.GameplayNotifications.PurchaseFailed";

    HardShopService(std::shared_ptr<IAnalyticsWrapper> analyticsWrapper,
                    std::shared_ptr<ICurrenciesService> currenciesService,
                    std::shared_ptr<IValtorApiManager> valtorApiManager, std::shared_ptr<di::SignalBus> signalBus,
                    std::shared_ptr<rx::Scheduler> scheduler);

    using IHardShopService::BuyProduct;
    bool BuyProduct(const HardPlace& place, const Currency& price, EProductType type,
                    std::function<void()> onConfirmed) override;
    bool SubstractionHard(int64_t amount) override;

    void Initialize() override {}
    void Dispose() override;

    // The backend refused or failed the purchase in flight: the record is cleared
    // and the player told. Nothing happens when no purchase is pending.
    void OnBuyProductFailed(ValtorApiErrorCode errorCode);

    bool IsWaitingPurchase() const { return _waitingPurchase; }

private:
    void Confirm(const HardPlace& place, const mpz_class& price, EProductType type,
                 const std::function<void()>& onConfirmed);
    void OnDebitHardCurrency(const SignalBuyProduct& signal);
    void OnReplyTimeout();
    void ClearPending();

    std::shared_ptr<IAnalyticsWrapper> _analyticsWrapper;
    std::shared_ptr<ICurrenciesService> _currenciesService;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<rx::Scheduler> _scheduler;
    std::optional<HardPlace> _place;
    bool _waitingPurchase = false;
    rx::CompositeDisposable _disposable;
    rx::Disposable _replySubscription;
    rx::Disposable _failureSubscription;
    rx::Disposable _replyTimeout;
    int64_t _debitValue = 0;
    // What the pending purchase asked the backend for; a reply to anything else is not its answer.
    EProductType _productType = EProductType::Skill;
    std::string _productText;
};

}  // namespace tindrel
