#include "platform/sdk/billing/BillingStore.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/core/Log.h"

namespace tindrel::sdk {

namespace {

constexpr const char* Tag = "BillingStore";

std::uint64_t RandomSession() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

BillingStore::BillingStore(std::shared_ptr<IStoreCheckout> checkout, rx::Scheduler& scheduler,
                           BillingStoreSettings settings)
    : _checkout(std::move(checkout)),
      _scheduler(scheduler),
      _settings(std::move(settings)),
      _session(RandomSession()) {}

BillingStore::~BillingStore() { *_alive = false; }

void BillingStore::SetListings(std::vector<BillingListing> listings) { _listings = std::move(listings); }

void BillingStore::ScriptFailedStart(BillingInitializationFailure failure) { _failStart = failure; }
void BillingStore::ScriptCancel() { _failNext = BillingFailureReason::UserCancelled; }
void BillingStore::ScriptFailure(BillingFailureReason reason) { _failNext = reason; }
void BillingStore::ScriptPending() { _pendingNext = true; }

void BillingStore::Later(std::function<void(IBillingListener&)> report) {
    // Let go of: the report checks that the store is still there when it runs.
    _scheduler
        .TimerFrame(0,
                    [this, alive = std::weak_ptr<bool>(_alive), report = std::move(report)] {
                        auto living = alive.lock();
                        if (!living || !*living || _listener == nullptr) return;
                        report(*_listener);
                    })
        .Release();
}

void BillingStore::Initialize(std::vector<BillingProductDefinition> products, IBillingListener& listener) {
    _listener = &listener;
    _initialized = false;
    _products.clear();
    core::Log::Info(Tag, std::string("Starting with ") + std::to_string(products.size()) + " products" +
                             (HasLicenseKey() ? "" : " and no license key"));
    if (_failStart) {
        const BillingInitializationFailure failure = *_failStart;
        _failStart.reset();
        Later([failure](IBillingListener& target) { target.OnInitializeFailed(failure); });
        return;
    }
    bool anyAvailable = false;
    for (BillingProductDefinition& definition : products) {
        BillingProduct product;
        auto listing = std::find_if(_listings.begin(), _listings.end(),
                                    [&](const BillingListing& row) { return row.Id == definition.StoreSpecificId; });
        if (listing != _listings.end()) {
            product.Listing = *listing;
            product.Listing.Id = definition.Id;
            product.AvailableToPurchase = true;
            anyAvailable = true;
        }
        product.Definition = std::move(definition);
        _products.push_back(std::move(product));
    }
    if (!anyAvailable) {
        _products.clear();
        Later([](IBillingListener& target) {
            target.OnInitializeFailed(BillingInitializationFailure::NoProductsAvailable);
        });
        return;
    }
    Later([this](IBillingListener& target) {
        _initialized = true;
        target.OnInitialized();
    });
}

void BillingStore::Detach(const IBillingListener& listener) {
    if (_listener == &listener) _listener = nullptr;
}

const BillingProduct* BillingStore::FindProduct(const std::string& id) const {
    if (!_initialized) return nullptr;
    for (const BillingProduct& product : _products) {
        if (product.Definition.Id == id) return &product;
    }
    return nullptr;
}

std::string BillingStore::NewTransactionId() {
    char text[48];
    std::snprintf(text, sizeof text, "GPA.%016llx.%llu", static_cast<unsigned long long>(_session),
                  static_cast<unsigned long long>(++_sequence));
    return text;
}

void BillingStore::Purchase(const std::string& productId, const std::string& accountToken) {
    const auto fail = [this, productId](BillingFailureReason reason) {
        Later([productId, reason](IBillingListener& target) { target.OnPurchaseFailed(productId, reason); });
    };
    if (!_initialized) return fail(BillingFailureReason::PurchasingUnavailable);
    const BillingProduct* product = FindProduct(productId);
    if (product == nullptr || !product->AvailableToPurchase) return fail(BillingFailureReason::ProductUnavailable);
    if (_purchasing) return fail(BillingFailureReason::ExistingPurchasePending);
    if (_failNext) {
        const BillingFailureReason reason = *_failNext;
        _failNext.reset();
        return fail(reason);
    }
    Deferred purchase{productId, NewTransactionId(), accountToken};
    if (_pendingNext) {
        _pendingNext = false;
        _deferred.push_back(std::move(purchase));
        Later([productId](IBillingListener& target) { target.OnPurchaseDeferred(productId); });
        return;
    }
    Pay(std::move(purchase));
}

void BillingStore::ApproveDeferred() {
    std::vector<Deferred> approved = std::move(_deferred);
    _deferred.clear();
    for (Deferred& purchase : approved) Pay(std::move(purchase));
}

void BillingStore::Pay(Deferred purchase) {
    _purchasing = true;
    CheckoutRequest request{purchase.ProductId, purchase.TransactionId, std::move(purchase.AccountToken)};
    _checkout->Checkout(request, [this, alive = std::weak_ptr<bool>(_alive), productId = purchase.ProductId,
                                  transactionId = purchase.TransactionId](const CheckoutResult& result) {
        auto living = alive.lock();
        if (!living || !*living) return;
        _purchasing = false;
        if (!result.Accepted) {
            core::Log::Warning(Tag, "The payment for '" + productId + "' was declined: " + result.Error);
            if (_listener != nullptr) _listener->OnPurchaseFailed(productId, BillingFailureReason::PaymentDeclined);
            return;
        }
        BillingPurchase bought{productId, transactionId, result.PurchaseId};
        _unconfirmed.push_back(bought);
        if (_listener != nullptr) _listener->OnPurchaseCompleted(bought);
    });
}

void BillingStore::ConfirmPendingPurchase(const std::string& transactionId) {
    std::erase_if(_unconfirmed, [&](const BillingPurchase& row) { return row.TransactionId == transactionId; });
}

}  // namespace tindrel::sdk
