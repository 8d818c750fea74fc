#pragma once

#include <memory>
#include <string>
#include <vector>

#include "monetisation/payments/IPaymentResolver.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

namespace rx {
class Scheduler;
}
class IGameSettingsDatabase;
class IValtorApiManager;

// Membership subscriptions: the backend learns of the purchase from the store
// with some delay, so the status and balances are asked for again a while after
// it. Purchases within that while cause one request, when the first timer fires.
class SubscriptionResolver final : public IPaymentResolver {
public:
    using Deps = di::Inject<IValtorApiManager, IGameSettingsDatabase, rx::Scheduler>;

    SubscriptionResolver(std::shared_ptr<IValtorApiManager> api, std::shared_ptr<IGameSettingsDatabase> settings,
                         std::shared_ptr<rx::Scheduler> scheduler);

    std::string Name() const override { return "Subscription"; }
    void Satisfy(const std::string& productId) override;

private:
    void OnDelay();

    std::shared_ptr<IValtorApiManager> _api;
    std::shared_ptr<IGameSettingsDatabase> _settings;
    std::shared_ptr<rx::Scheduler> _scheduler;
    // The timer kept last, and those it replaced, which still run until one fires.
    rx::Disposable _subscription;
    std::vector<rx::Disposable> _replaced;
};

}  // namespace tindrel
