#pragma once

#include <string>

namespace tindrel {

// Credits a completed store purchase of the products whose catalogue row names it.
class IPaymentResolver {
public:
    virtual ~IPaymentResolver() = default;
    virtual std::string Name() const = 0;
    virtual void Satisfy(const std::string& productId) = 0;
};

}  // namespace tindrel
