#pragma once

#include <string>
#include <vector>

#include "foundation/offers/DependentOffersVo.h"

namespace tindrel {

// The offers that follow on another purchase.
class IDependentOffersDatabase {
public:
    virtual ~IDependentOffersDatabase() = default;

    virtual const std::vector<DependentOffersVo>& GetDependentOffersExchanges() const = 0;
    virtual const DependentOffersVo& GetByKey(const std::string& offerKey) const = 0;
    // The first offer that depends on the key, or nothing.
    virtual const DependentOffersVo* GetDependency(const std::string& offerKey) const = 0;
};

}  // namespace tindrel
