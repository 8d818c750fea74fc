#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tindrel::sdk {

// What the store sells a product as.
enum class BillingProductType : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// A product the app asks the store for at start: its id and type, and the id
// it has at this store.
struct BillingProductDefinition {
    std::string Id;
    BillingProductType Type = BillingProductType::Consumable;
    std::string StoreSpecificId;
};

// The store's own listing of a product: its localized texts and price.
struct BillingListing {
    std::string Id;
    std::string PriceText;
    std::string Title;
    std::string Description;
    std::string CurrencyCode;
    double Price = 0.0;
};

// A product as the store offers it once started.
struct BillingProduct {
    BillingProductDefinition Definition;
    BillingListing Listing;
    bool AvailableToPurchase = false;
};

// A purchase the store completed: the store's transaction and the backend's
// purchase id, which says the backend has credited it.
struct BillingPurchase {
    std::string ProductId;
    std::string TransactionId;
    std::string PurchaseId;
};

enum class BillingInitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class BillingFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

std::string_view ToString(BillingInitializationFailure failure);
std::string_view ToString(BillingFailureReason reason);

// What the store reports, on the main thread, in a later frame than the call
// that caused it.
class IBillingListener {
public:
    virtual ~IBillingListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(BillingInitializationFailure failure) = 0;
    // A completed purchase stays pending at the store until it is confirmed.
    virtual void OnPurchaseCompleted(const BillingPurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, BillingFailureReason reason) = 0;
    // The payment waits on the player (a pending payment method); nothing is bought yet.
    virtual void OnPurchaseDeferred(const std::string& productId) = 0;
};

}  // namespace tindrel::sdk
