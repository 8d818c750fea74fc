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

// Paid offers: credits the offer of the product's key and tells the offer service.
class NonConsumableResolver final : public IPaymentResolver {
public:
    using Deps = di::Inject<di::SignalBus, IInAppDatabase, IOfferRewardService>;

    NonConsumableResolver(std::shared_ptr<di::SignalBus> bus, std::shared_ptr<IInAppDatabase> inApps,
                          std::shared_ptr<IOfferRewardService> rewards);

    std::string Name() const override { return "NonConsumable"; }
    void Satisfy(const std::string& productId) override;

private:
    std::shared_ptr<di::SignalBus> _bus;
    std::shared_ptr<IInAppDatabase> _inApps;
    std::shared_ptr<IOfferRewardService> _rewards;
};

}  // namespace tindrel
