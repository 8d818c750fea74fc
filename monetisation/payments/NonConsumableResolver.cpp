/*
 * Resolves a store product id to its product key, credits the offer under that key, announces the
 * purchase and then asks the backend for a token validation. The steps run in that order, within
 * one call.
 */
#include "monetisation/payments/NonConsumableResolver.h"

#include <utility>

#include "foundation/content/offers/IInAppDatabase.h"
#include "foundation/interfaces/IOfferRewardService.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/signals/SignalPurchaseOfferSuccess.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "NonConsumableResolver";
}

NonConsumableResolver::NonConsumableResolver(std::shared_ptr<di::SignalBus> bus, std::shared_ptr<IInAppDatabase> inApps,
                                             std::shared_ptr<IOfferRewardService> rewards,
                                             std::shared_ptr<IValtorApiManager> api)
    : _bus(std::move(bus)), _inApps(std::move(inApps)), _rewards(std::move(rewards)), _api(std::move(api)) {}

void NonConsumableResolver::Satisfy(const std::string& productId) {
    core::Log::Info(Tag, "proguctId " + productId);
    // Without an id there is no offer to look up, so nothing is credited, announced or validated.
    if (productId.empty()) return;
    const std::string key = _inApps->GetProductKeyById(productId);
    core::Log::Info(Tag, "product key: " + key);
    // Rewards and signal both go by the product key, not the store's id. The signal follows the
    // credit, so its listeners run after CreditOfferRewards has returned.
    _rewards->CreditOfferRewards(key);
    _bus->Fire(SignalPurchaseOfferSuccess(key));
    // The local addition of a currency item only shows the credit early; the
    // backend's balance is the one kept.
    _api->TokenValidation();
    core::Log::Info(Tag, "Success");
}

}  // namespace tindrel
