/*
 * Builds the entity of one currency through BuildEntity; the flag is set last, when type and
 * amount are already in place.
 */
#include "ecs/factories/ItemExtensions.h"

#include "ecs/factories/BuildEntity.h"
#include "ecs/generated/Item/ItemContext.h"

namespace tindrel {

ItemEntity* ItemExtensions::CreateCurrency(ItemContext& context, ECurrencyType type, const mpz_class& amount) {
    return BuildEntity(context, [&](ItemEntity& entity) {
        entity.AddCurrencyType(type);
        entity.AddCurrencyAmount(amount);
        entity.isCurrency(true);
    });
}

}  // namespace tindrel
