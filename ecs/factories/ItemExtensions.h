#pragma once

#include <gmpxx.h>

#include "ecs/generated/ContextsFwd.h"
#include "foundation/currency/ECurrencyType.h"

namespace tindrel {

class ItemExtensions {
public:
    // One currency of the profile: CurrencyType, CurrencyAmount and the Currency flag.
    static ItemEntity* CreateCurrency(ItemContext& context, ECurrencyType type, const mpz_class& amount);
};

}  // namespace tindrel
