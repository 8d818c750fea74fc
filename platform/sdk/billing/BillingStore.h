#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/rx/Scheduler.h"
#include "platform/sdk/billing/BillingStoreSettings.h"
#include "platform/sdk/billing/BillingTypes.h"
#include "platform/sdk/billing/IStoreCheckout.h"

namespace tindrel::sdk {

// The app store, as the game reaches it: it starts with the products the app
// asks for, offers those it lists with their price texts, and takes one
// purchase at a time. A purchase is paid through the checkout, which settles it
// at the backend; only a purchase the checkout accepted is reported completed,
// and it stays pending at the store until the app confirms it. Every report
// reaches the listener on the main thread in a later frame than the call that
// caused it, as a real store's does.
//
// Scripts make the next start or the next purchase end another way: a failed
// start, a purchase the player cancels, one that fails for a reason, and one
// whose payment waits on the player (deferred) until ApproveDeferred.
class BillingStore {
public:
    BillingStore(std::shared_ptr<IStoreCheckout> checkout, rx::Scheduler& scheduler,
                 BillingStoreSettings settings = {});
    ~BillingStore();
    BillingStore(const BillingStore&) = delete;
    BillingStore& operator=(const BillingStore&) = delete;

    // The store's own side: what it lists and at what price.
    void SetListings(std::vector<BillingListing> listings);

    void ScriptFailedStart(BillingInitializationFailure failure);
    void ScriptCancel();
    void ScriptFailure(BillingFailureReason reason);
    void ScriptPending();
    // Pays the deferred purchases now, each through the checkout.
    void ApproveDeferred();

    // The app's side. `listener` must outlive the store or be detached first.
    void Initialize(std::vector<BillingProductDefinition> products, IBillingListener& listener);
    void Detach(const IBillingListener& listener);
    bool IsInitialized() const { return _initialized; }
    // The product of that id once started, or null.
    const BillingProduct* FindProduct(const std::string& id) const;
    void Purchase(const std::string& productId, const std::string& accountToken);
    // Ends a completed purchase's pending state; an unknown id does nothing.
    void ConfirmPendingPurchase(const std::string& transactionId);
    // Completed purchases not yet confirmed.
    const std::vector<BillingPurchase>& PendingConfirmations() const { return _unconfirmed; }
    bool HasLicenseKey() const { return !_settings.LicenseKey.empty(); }

private:
    struct Deferred {
        std::string ProductId;
        std::string TransactionId;
        std::string AccountToken;
    };

    // Runs `report` in the next frame, unless the store is gone by then.
    void Later(std::function<void(IBillingListener&)> report);
    void Pay(Deferred purchase);
    std::string NewTransactionId();

    std::shared_ptr<IStoreCheckout> _checkout;
    rx::Scheduler& _scheduler;
    BillingStoreSettings _settings;
    std::vector<BillingListing> _listings;
    std::vector<BillingProduct> _products;
    IBillingListener* _listener = nullptr;
    bool _initialized = false;
    bool _purchasing = false;
    std::optional<BillingInitializationFailure> _failStart;
    std::optional<BillingFailureReason> _failNext;
    bool _pendingNext = false;
    std::vector<Deferred> _deferred;
    std::vector<BillingPurchase> _unconfirmed;
    std::uint64_t _session;
    std::uint64_t _sequence = 0;
    // Tells completions that arrive after the store is gone to do nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tindrel::sdk
