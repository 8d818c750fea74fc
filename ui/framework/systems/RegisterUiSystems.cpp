/*
 * Adds the UI systems to the registry by type alone; no system is constructed here. The shown ones
 * carry an Install constant for their place in the run and a Deps list of what their constructor
 * takes, so a new system needs both and a line here.
 */
#include "ui/framework/systems/RegisterUiSystems.h"

// The container builds each system, so it needs the whole world here.
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Item/ItemContext.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "ui/framework/systems/ActiveBonusesIntializeSystem.h"
#include "ui/framework/systems/CoordinatesConvertionCanvasInitializeSystem.h"
#include "ui/framework/systems/CurrenciesInitializeSystem.h"
#include "ui/framework/systems/IncomeFallingCoinTrailSystem.h"
#include "ui/framework/systems/SpeedBoostDisplayListenSystem.h"
#include "ui/framework/systems/SpeedBoostDisplayUnlistenSystem.h"
#include "ui/framework/systems/UnitSpeedTrailSystem.h"

namespace tindrel {

void RegisterUiSystems(SystemInstallRegistry& registry) {
    registry.Register<CurrenciesInitializeSystem>();
    registry.Register<CoordinatesConvertionCanvasInitializeSystem>();
    registry.Register<ActiveBonusesIntializeSystem>();
    // These two work as a pair on one controller: one hands it the applied skill, the other
    // releases it. Keep or remove them together.
    registry.Register<SpeedBoostDisplayListenSystem>();
    registry.Register<SpeedBoostDisplayUnlistenSystem>();
    registry.Register<UnitSpeedTrailSystem>();
    registry.Register<IncomeFallingCoinTrailSystem>();
}

}  // namespace tindrel
