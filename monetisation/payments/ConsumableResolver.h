#pragma once

#include <memory>
#include <string>

#include "monetisation/payments/IPaymentResolver.h"
#include "platform/di/Inject.h"

namespace tindrel {

class IInAppDatabase;
class IValtorApiManager;

// Packs of hard currency. The backend credited the pack when it acknowledged
// the purchase, so nothing is added here: the balance is read back from the
// backend's token validation, whose reply sets it.
class ConsumableResolver final : public IPaymentResolver {
public:
    using Deps = di::Inject<IInAppDatabase, IValtorApiManager>;

    ConsumableResolver(std::shared_ptr<IInAppDatabase> inApps, std::shared_ptr<IValtorApiManager> api);

    std::string Name() const override { return "Consumable"; }
    void Satisfy(const std::string& productId) override;

private:
    std::shared_ptr<IInAppDatabase> _inApps;
    std::shared_ptr<IValtorApiManager> _api;
};

}  // namespace tindrel
