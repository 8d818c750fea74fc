#pragma once

#include <string>
#include <utility>

namespace tindrel {

// An offer of that product key was bought: fired by the purchase resolver; heard by the offer service.
struct SignalPurchaseOfferSuccess {
    std::string ProductKey;

    SignalPurchaseOfferSuccess() = default;
    explicit SignalPurchaseOfferSuccess(std::string productKey) : ProductKey(std::move(productKey)) {}
};

}  // namespace tindrel
