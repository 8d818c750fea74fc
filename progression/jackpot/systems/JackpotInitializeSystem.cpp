#include "progression/jackpot/systems/JackpotInitializeSystem.h"

#include <utility>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/Jackpot/JackpotContext.h"

namespace tindrel {

JackpotInitializeSystem::JackpotInitializeSystem(
    std::shared_ptr<Contexts> contexts, std::shared_ptr<IJackpotInappPanelController> jackpotInappPanelController)
    : _contexts(std::move(contexts)), _jackpotInappPanelController(std::move(jackpotInappPanelController)) {}

void JackpotInitializeSystem::Initialize() {
    JackpotContext& jackpot = _contexts->jackpot();
    // Each value on an entity of its own; a second start of the scene finds and resets them.
    jackpot.ReplaceJackpotPool(0);
    jackpot.ReplaceJackpotActualPool(0);
    jackpot.ReplaceJackpotPoolIntervalPart(0);
    jackpot.ReplaceJackpotLastWinTimeS(0);
    _jackpotInappPanelController->JackpotPoolListen();
}

}  // namespace tindrel
