/*
 * Builds the entity of one parameter type through BuildEntity. Type goes on first, so a duplicate
 * is refused before the two numbers are attached.
 */
#include "ecs/factories/ParameterExtensions.h"

#include "ecs/factories/BuildEntity.h"
#include "ecs/generated/Parameter/ParameterContext.h"

namespace tindrel {

ParameterEntity* ParameterExtensions::CreateParameter(ParameterContext& context, EParameterType type,
                                                      const BigDecimal& add, const BigDecimal& multiply) {
    return BuildEntity(context, [&](ParameterEntity& entity) {
        entity.AddType(type);
        entity.AddAdd(add);
        entity.AddMultiplier(multiply);
    });
}

}  // namespace tindrel
