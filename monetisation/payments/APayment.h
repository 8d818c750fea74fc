#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "monetisation/payments/IPayment.h"
#include "platform/sdk/billing/BillingStore.h"
#include "platform/sdk/billing/BillingTypes.h"

namespace tindrel {

namespace di {
class SignalBus;
}
class IAnalyticsWrapper;
class ValtorApi;

// A store adapter over the billing store. A purchase is paid through the
// store's checkout, which settles it at the backend; the adapter confirms the
// store transaction only once the backend's purchase id has come back, and
// reports a completed purchase then. The player's account at the store is the
// backend login: without one nothing is bought.
class APayment : public IPayment, protected sdk::IBillingListener {
public:
    APayment(std::shared_ptr<di::SignalBus> bus, std::shared_ptr<sdk::BillingStore> store,
             std::shared_ptr<IAnalyticsWrapper> analytics, std::shared_ptr<ValtorApi> api);
    ~APayment() override;

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(const std::vector<InAppProduct>& products) override;
    void Listen(std::function<void(const PurchaseResult&)> listener) override { _listener = std::move(listener); }
    void BuyProduct(const std::string& productId) override;
    StoreProductMetadata GetPrice(const std::string& productId) override;

protected:
    // May adjust the store's product list before the store starts.
    virtual void SpecifiedInitialize(std::vector<sdk::BillingProductDefinition>& configuration) = 0;

    void OnInitialized() override;
    void OnInitializeFailed(sdk::BillingInitializationFailure failure) override;
    void OnPurchaseCompleted(const sdk::BillingPurchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, sdk::BillingFailureReason reason) override;
    void OnPurchaseDeferred(const std::string& productId) override;

private:
    std::string Tag() const { return StoreName() + "Payment"; }
    void Report(const PurchaseResult& result);

    std::shared_ptr<di::SignalBus> _bus;
    std::shared_ptr<sdk::BillingStore> _store;
    std::shared_ptr<IAnalyticsWrapper> _analytics;
    std::shared_ptr<ValtorApi> _api;
    std::function<void(const PurchaseResult&)> _listener;
    bool _isInitialized = false;
};

}  // namespace tindrel
