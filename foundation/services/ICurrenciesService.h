#pragma once

#include <vector>

#include "foundation/currency/Currency.h"

namespace tindrel {

// The economy's currency balances. Only what the foundation's saving reads is
// declared here; the economy's service adds the rest of its operations.
class ICurrenciesService {
public:
    virtual ~ICurrenciesService() = default;
    // The current balances, one per currency, in the order they are saved.
    virtual std::vector<Currency> GetCurrencies() = 0;
};

}  // namespace tindrel
