#pragma once

#include <string>

#include "foundation/records/StoreProductMetadata.h"

namespace tindrel {

// Real-money purchases through the phone's store, by store product id.
class IPaymentService {
public:
    virtual ~IPaymentService() = default;
    virtual void BuyProduct(const std::string& productId) = 0;
    virtual StoreProductMetadata GetPrice(const std::string& productId) = 0;
};

}  // namespace tindrel
