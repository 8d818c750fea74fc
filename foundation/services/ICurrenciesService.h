#pragma once

#include <gmpxx.h>

#include <vector>

#include "foundation/currency/Currency.h"
#include "foundation/currency/ECurrencyType.h"
#include "platform/core/Exceptions.h"

namespace tindrel {

// The currency entities live in the entity world, one layer up; callers here
// only pass the reference on.
class ItemEntity;

// The player's balances, kept as one Item entity per currency; the only reader
// and writer of those entities.
//
// GetCurrencies is all that saving needs, so stand-ins for saving implement only
// that; the other operations refuse to run unless overridden. The economy's
// service overrides every one.
class ICurrenciesService {
public:
    virtual ~ICurrenciesService() = default;

    // The entity of that currency; a type without one throws (a broken load).
    virtual ItemEntity& GetCurrency(ECurrencyType /*type*/) { throw NotProvided("GetCurrency"); }
    // Replaces the amount; the entity's listeners hear of it.
    virtual void SetCurrency(ECurrencyType /*type*/, const mpz_class& /*amount*/) { throw NotProvided("SetCurrency"); }
    // A soft addition also counts towards the lifetime coin total. The sign is not checked.
    virtual void Addition(const Currency& /*currency*/) { throw NotProvided("Addition"); }
    // No floor: the balance may go negative, so callers ask IsCanBuy first.
    virtual void Substraction(const Currency& /*currency*/) { throw NotProvided("Substraction"); }
    // True when the balance of the price's currency covers the price.
    virtual bool IsCanBuy(const Currency& /*price*/) { throw NotProvided("IsCanBuy"); }
    // The current balances, one per currency, in the order they are saved.
    virtual std::vector<Currency> GetCurrencies() = 0;

private:
    static core::NotImplementedException NotProvided(const char* operation) {
        return core::NotImplementedException(std::string("[ICurrenciesService] ") + operation + " is not provided");
    }
};

}  // namespace tindrel
