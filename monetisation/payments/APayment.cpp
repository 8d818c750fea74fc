/*
 * Drives a purchase from the catalogue to the listener's result. Initialize hands the products to
 * the billing store, which answers through the On... callbacks; until OnInitialized has run,
 * BuyProduct refuses every product. A started purchase comes back as completed, failed or
 * deferred, and the first two can reach the listener through Report. The listener has to be set
 * with Listen before a result arrives, or that result is dropped.
 */
#include "monetisation/payments/APayment.h"

#include <utility>

#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/signals/SignalPaymentFailInitialized.h"
#include "foundation/signals/SignalPaymentInitialized.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "webapi/api/ValtorApi.h"

namespace tindrel {

APayment::APayment(std::shared_ptr<di::SignalBus> bus, std::shared_ptr<sdk::BillingStore> store,
                   std::shared_ptr<IAnalyticsWrapper> analytics, std::shared_ptr<ValtorApi> api)
    : _bus(std::move(bus)), _store(std::move(store)), _analytics(std::move(analytics)), _api(std::move(api)) {}

APayment::~APayment() {
    // The store is shared and may outlive this adapter, which it knows by reference from
    // Initialize, so the link is cut here.
    if (_store) _store->Detach(*this);
}

void APayment::Initialize(const std::vector<InAppProduct>& products) {
    std::vector<sdk::BillingProductDefinition> configuration;
    // The hook runs while the list is still empty, so whatever it adds stands ahead of the
    // catalogue's products.
    SpecifiedInitialize(configuration);
    for (const InAppProduct& product : products) {
        // The product id serves as both identifiers of the definition. The cast carries over the
        // bare number of the type, so both enums have to keep the same numbering.
        configuration.push_back(
            {product.ProductId, static_cast<sdk::BillingProductType>(product.Type), product.ProductId});
    }
    _store->Initialize(std::move(configuration), *this);
}

void APayment::OnInitialized() {
    core::Log::Info(Tag(), "Initialized");
    _isInitialized = true;
    _bus->Fire(SignalPaymentInitialized());
}

void APayment::OnInitializeFailed(sdk::BillingInitializationFailure failure) {
    core::Log::Warning(Tag(), "Initialization failed: " + std::string(sdk::ToString(failure)));
    // The initialized flag is not touched, so after a failed first start BuyProduct goes on
    // refusing.
    _bus->Fire(SignalPaymentFailInitialized());
}

void APayment::BuyProduct(const std::string& productId) {
    // Before initialization the store is not even asked, so an early request ends the same way as
    // an unknown product.
    const sdk::BillingProduct* product = _isInitialized ? _store->FindProduct(productId) : nullptr;
    if (product == nullptr || !product->AvailableToPurchase) {
        core::Log::Info(Tag(),
                        "BuyProductID: FAIL. Not purchasing product, either is not found or is not "
                        "available for purchase");
        return;
    }
    // The store's account is the backend's: a purchase without a login would be paid and credited to no one.
    const std::string token = _api ? _api->Token() : std::string();
    // A missing api object counts as not being signed in. The listener is told, so a caller
    // waiting for a result gets one.
    if (token.empty()) {
        core::Log::Warning(Tag(), "Not purchasing '" + productId + "': the player is not signed in");
        Report({productId, false, false});
        return;
    }
    core::Log::Info(Tag(), "Purchasing product asynchronously: '" + productId + "'");
    _store->Purchase(productId, token);
}

void APayment::OnPurchaseCompleted(const sdk::BillingPurchase& purchase) {
    // The store reports a purchase only with the backend's acknowledgement; one
    // without it stays pending at the store and is credited by no one.
    if (purchase.PurchaseId.empty()) {
        core::Log::Warning(Tag(),
                           "Purchase of '" + purchase.ProductId + "' has no backend acknowledgement; it stays pending");
        return;
    }
    // Confirmed before the result is reported, so the listener hears of a purchase whose
    // confirmation has already been requested. Analytics is optional and comes last.
    _store->ConfirmPendingPurchase(purchase.TransactionId);
    Report({purchase.ProductId, true, true});
    if (_analytics) _analytics->Event(EventKey::InappBuy, AnalyticsParameters{{"InappID", purchase.ProductId}});
}

void APayment::OnPurchaseFailed(const std::string& productId, sdk::BillingFailureReason reason) {
    core::Log::Info(Tag(), "OnPurchaseFailed");
    // The result carries no reason for the failure; that goes to the log alone.
    Report({productId, false, false});
    core::Log::Info(Tag(), "Purchase fail '" + productId + "' reason: " + std::string(sdk::ToString(reason)));
}

void APayment::OnPurchaseDeferred(const std::string& productId) {
    // A pending payment: nothing is bought or credited until the store completes it.
    core::Log::Info(Tag(), "Blocked Account: '" + productId + "' waits for its payment");
}

void APayment::Report(const PurchaseResult& result) {
    if (_listener) _listener(result);
}

StoreProductMetadata APayment::GetPrice(const std::string& productId) {
    StoreProductMetadata metadata;
    const sdk::BillingProduct* product = _store->FindProduct(productId);
    // An unknown product gives default metadata instead of an error, so callers have to expect
    // empty texts.
    if (product == nullptr) return metadata;
    metadata.LocalizedPriceString = product->Listing.PriceText;
    metadata.LocalizedTitle = product->Listing.Title;
    metadata.LocalizedDescription = product->Listing.Description;
    metadata.IsoCurrencyCode = product->Listing.CurrencyCode;
    metadata.LocalizedPrice = product->Listing.Price;
    return metadata;
}

}  // namespace tindrel
