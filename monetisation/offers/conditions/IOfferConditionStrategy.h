#pragma once

#include <functional>
#include <string>

#include "foundation/offers/EOfferAppearanceCondition.h"

namespace tindrel {

// One kind of offer appearance condition: whether a threshold is reached now,
// and a callback for whenever that may have changed.
class IOfferConditionStrategy {
public:
    virtual ~IOfferConditionStrategy() = default;
    virtual EOfferAppearanceCondition OfferAppearanceCondition() const = 0;
    virtual void Initialize(std::function<void()> callback) = 0;
    // Throws core::FormatException when the value is not a decimal integer.
    virtual bool IsSatisfied(const std::string& value) = 0;
};

}  // namespace tindrel
