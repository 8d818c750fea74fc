/*
 * Finds a unit level's price in one currency by scanning its price list and parsing the first
 * match.
 */
#include "foundation/items/ItemVo.h"

#include "foundation/numbers/BigIntegerText.h"

namespace tindrel {

Currency ItemVo::GetPrice(ECurrencyType type) const {
    for (const CurrencyStringVo& price : Prices) {
        if (price.Type == type) return Currency(type, ParseBigInteger(price.Value));
    }
    return Currency(type, mpz_class(0));
}

}  // namespace tindrel
