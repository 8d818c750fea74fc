/*
 * Writes the current location's multiplier into the MapLocationIncomeEarning parameter entity,
 * which must exist before the call.
 */
#include "progression/skills/LevelLocationParametersService.h"

#include <utility>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "platform/core/Exceptions.h"

namespace tindrel {

LevelLocationParametersService::LevelLocationParametersService(std::shared_ptr<Contexts> contexts)
    : _contexts(std::move(contexts)) {}

void LevelLocationParametersService::SetLevelLocations(const LocationVo& currentLocation) {
    ParameterEntity* entity =
        ContextsExtensions::GetEntityWithType(_contexts->parameter(), EParameterType::MapLocationIncomeEarning);
    if (entity == nullptr) {
        throw core::InvalidOperationException("[LevelLocationParametersService] There is no location parameter");
    }
    // Only the multiplier changes and the additive part stays. With 3 in place and a location
    // factor of 2, the result is 2, not 6.
    entity->ReplaceMultiplier(BigDecimal(currentLocation.Multiply));
}

}  // namespace tindrel
