#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/records/InAppProduct.h"
#include "foundation/records/StoreProductMetadata.h"
#include "monetisation/payments/PurchaseResult.h"

namespace tindrel {

// One app store, as the payment service uses it.
class IPayment {
public:
    virtual ~IPayment() = default;
    virtual std::string StoreName() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::vector<InAppProduct>& products) = 0;
    // One listener: the last one set.
    virtual void Listen(std::function<void(const PurchaseResult&)> listener) = 0;
    virtual void BuyProduct(const std::string& productId) = 0;
    virtual StoreProductMetadata GetPrice(const std::string& productId) = 0;
};

}  // namespace tindrel
