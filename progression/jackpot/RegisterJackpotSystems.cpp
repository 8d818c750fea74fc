/*
 * Hands the jackpot systems to the registry by type. Together they form one path: the initialize
 * system zeroes the values, the poll system splits a reply into a pool command and a win time, and
 * the others work from those.
 */
#include "progression/jackpot/RegisterJackpotSystems.h"

// The container builds each system, so it needs the whole world here.
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Jackpot/JackpotContext.h"
#include "progression/jackpot/systems/JackpotInitializeSystem.h"
#include "progression/jackpot/systems/JackpotPollUpdateSystem.h"
#include "progression/jackpot/systems/JackpotPoolStartUpdateSystem.h"
#include "progression/jackpot/systems/JackpotWinnersRequestSystem.h"
#include "progression/jackpot/systems/UpdateJackpotPoolSystem.h"

namespace tindrel {

void RegisterJackpotSystems(SystemInstallRegistry& registry) {
    // Each type brings its own Install entry and Deps, so a new system needs its include above and
    // a line here.
    registry.Register<JackpotInitializeSystem>();
    registry.Register<JackpotPollUpdateSystem>();
    registry.Register<JackpotPoolStartUpdateSystem>();
    registry.Register<UpdateJackpotPoolSystem>();
    registry.Register<JackpotWinnersRequestSystem>();
}

}  // namespace tindrel
