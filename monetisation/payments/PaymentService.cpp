/*
 * Carries a buy request to the payment adapter and turns the answer into a credit. A result that
 * needs credit is matched to a catalogue row by product id, then to the resolver whose name that
 * row holds. If either lookup finds nothing, the purchase is logged as an error and no resolver
 * runs.
 */
#include "monetisation/payments/PaymentService.h"

#include <algorithm>
#include <utility>

#include "foundation/content/offers/IInAppDatabase.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

PaymentService::PaymentService(std::shared_ptr<di::SignalBus> bus, std::shared_ptr<IPayment> payment,
                               std::vector<std::shared_ptr<IPaymentResolver>> resolvers,
                               std::shared_ptr<IInAppDatabase> inApps)
    : _bus(std::move(bus)), _payment(std::move(payment)), _resolvers(std::move(resolvers)), _products(inApps->Get()) {}

void PaymentService::Initialize() {
    // The listener is set before the adapter starts, so that a result reported during its
    // initialization already has somewhere to go.
    _payment->Listen([this](const PurchaseResult& result) { OnPurchaseResult(result); });
    _payment->Initialize(_products);
}

void PaymentService::BuyProduct(const std::string& productId) {
    // A request made too early is not queued: the player is notified and must ask again.
    if (!_payment->IsInitialized()) {
        _bus->Fire(SignalGameplayNotification("Purchase.NotInitialized"));
        return;
    }
    _payment->BuyProduct(productId);
}

StoreProductMetadata PaymentService::GetPrice(const std::string& productId) {
    return _payment->IsInitialized() ? _payment->GetPrice(productId) : StoreProductMetadata{};
}

void PaymentService::OnPurchaseResult(const PurchaseResult& result) {
    // Success alone is not enough: a result with Success true and IsCreditNeeded false ends here,
    // without any lookup or log.
    if (!result.Success || !result.IsCreditNeeded) return;
    auto product = std::find_if(_products.begin(), _products.end(),
                                [&](const InAppProduct& row) { return row.ProductId == result.ProductId; });
    if (product == _products.end()) {
        core::Log::Error("PaymentService", "No catalogue product '" + result.ProductId + "' to credit");
        return;
    }
    auto resolver = std::find_if(_resolvers.begin(), _resolvers.end(),
                                 [&](const auto& candidate) { return candidate->Name() == product->Resolver; });
    if (resolver == _resolvers.end()) {
        core::Log::Error("PaymentService", "No resolver '" + product->Resolver + "' for '" + product->ProductId + "'");
        return;
    }
    (*resolver)->Satisfy(product->ProductId);
}

}  // namespace tindrel
