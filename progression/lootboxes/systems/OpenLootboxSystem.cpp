/*
 * Turns an OpenLootbox action into a backend request, with a waiting window shown meanwhile. No
 * amount changes here; that follows from the OpenLootbox command, a separate entity that carries
 * the rewards.
 */
#include "progression/lootboxes/systems/OpenLootboxSystem.h"

#include <string>
#include <utility>

#include "ecs/generated/Action/ActionContext.h"
#include "ecs/generated/Contexts.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/SignalBus.h"
#include "progression/windows/ProgressionWindowTypes.h"

namespace tindrel {

OpenLootboxSystem::OpenLootboxSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<di::SignalBus> signalBus,
                                     std::shared_ptr<IValtorApiManager> valtorApiManager)
    : ARequestSystem<ActionEntity>(contexts->action(), ActionMatcher::OpenLootbox()),
      _contexts(std::move(contexts)),
      _signalBus(std::move(signalBus)),
      _valtorApiManager(std::move(valtorApiManager)) {}

void OpenLootboxSystem::Execute(const std::vector<ActionEntity*>& entities) {
    for (ActionEntity* action : entities) {
        // Marking the action consumes it, so one action stands for one request. Its id is still
        // read below.
        action->isDestroyed(true);
        // The window is asked for before the request goes out, so a reply cannot come ahead of it.
        _signalBus->Fire(SignalWindowOpen(std::string(ProgressionWindowTypes::WaitingWindow)));
        _valtorApiManager->OpenLootbox(action->openLootbox()->LootboxId);
    }
}

}  // namespace tindrel
