#pragma once

#include <memory>
#include <string>

#include "monetisation/payments/IPaymentResolver.h"
#include "platform/di/Inject.h"

namespace tindrel {

namespace di {
class SignalBus;
}
class IInAppDatabase;
class IOfferRewardService;
class IValtorApiManager;

// Paid offers: credits the offer of the product's key and tells the offer
// service. The backend owns the balances and credits an offer's currency items
// itself, so the balances are read back from it afterwards.
class NonConsumableResolver final : public IPaymentResolver {
public:
    using Deps = di::Inject<di::SignalBus, IInAppDatabase, IOfferRewardService, IValtorApiManager>;

    NonConsumableResolver(std::shared_ptr<di::SignalBus> bus, std::shared_ptr<IInAppDatabase> inApps,
                          std::shared_ptr<IOfferRewardService> rewards, std::shared_ptr<IValtorApiManager> api);

    std::string Name() const override { return "NonConsumable"; }
    void Satisfy(const std::string& productId) override;

private:
    std::shared_ptr<di::SignalBus> _bus;
    std::shared_ptr<IInAppDatabase> _inApps;
    std::shared_ptr<IOfferRewardService> _rewards;
    std::shared_ptr<IValtorApiManager> _api;
};

}  // namespace tindrel
