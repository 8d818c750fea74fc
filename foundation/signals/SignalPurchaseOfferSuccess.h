#pragma once

#include <string>
#include <utility>

namespace tindrel {

struct SignalPurchaseOfferSuccess {
    std::string ProductKey;

    SignalPurchaseOfferSuccess() = default;
    explicit SignalPurchaseOfferSuccess(std::string productKey) : ProductKey(std::move(productKey)) {}
};

}  // namespace tindrel
