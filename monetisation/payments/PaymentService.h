/*
 * Declares the link between the game's purchase calls and the store adapter. Initialize must run
 * before the first purchase, because it registers the listener through which results come back and
 * starts the adapter.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/interfaces/IPaymentService.h"
#include "foundation/records/InAppProduct.h"
#include "monetisation/payments/IPayment.h"
#include "monetisation/payments/IPaymentResolver.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace tindrel {

namespace di {
class SignalBus;
}
class IInAppDatabase;

// Store purchases by product id over the one store adapter; a completed
// purchase goes to the resolver its catalogue row names.
class PaymentService final : public IPaymentService, public di::IInitializable {
public:
    using Deps = di::Inject<di::SignalBus, IPayment, di::All<IPaymentResolver>, IInAppDatabase>;

    PaymentService(std::shared_ptr<di::SignalBus> bus, std::shared_ptr<IPayment> payment,
                   std::vector<std::shared_ptr<IPaymentResolver>> resolvers, std::shared_ptr<IInAppDatabase> inApps);

    void Initialize() override;
    void BuyProduct(const std::string& productId) override;
    // Gives default-constructed metadata until the adapter is initialized.
    StoreProductMetadata GetPrice(const std::string& productId) override;

private:
    void OnPurchaseResult(const PurchaseResult& result);

    std::shared_ptr<di::SignalBus> _bus;
    std::shared_ptr<IPayment> _payment;
    std::vector<std::shared_ptr<IPaymentResolver>> _resolvers;
    // Filled once, at construction. The same rows start the adapter and later decide which
    // resolver credits a result, so both work from one catalogue.
    std::vector<InAppProduct> _products;
};

}  // namespace tindrel
