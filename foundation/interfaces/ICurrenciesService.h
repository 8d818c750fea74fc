#pragma once

#include <gmpxx.h>

#include <vector>

#include "foundation/currency/Currency.h"
#include "foundation/currency/ECurrencyType.h"

namespace tindrel {

// The currency entities live in the entity world, one layer up; callers here
// only pass the reference on.
class ItemEntity;

// The player's balances, kept as one Item entity per currency; the only reader
// and writer of those entities.
class ICurrenciesService {
public:
    virtual ~ICurrenciesService() = default;

    // The entity of that currency; a type without one throws (a broken load).
    virtual ItemEntity& GetCurrency(ECurrencyType type) = 0;
    // Replaces the amount; the entity's listeners hear of it.
    virtual void SetCurrency(ECurrencyType type, const mpz_class& amount) = 0;
    // A soft addition also counts towards the lifetime coin total. The sign is not checked.
    virtual void Addition(const Currency& currency) = 0;
    // No floor: the balance may go negative, so callers ask IsCanBuy first.
    virtual void Substraction(const Currency& currency) = 0;
    // True when the balance of the price's currency covers the price.
    virtual bool IsCanBuy(const Currency& price) = 0;
    // The current balances, one per currency, in the order they are saved.
    virtual std::vector<Currency> GetCurrencies() = 0;
};

}  // namespace tindrel
