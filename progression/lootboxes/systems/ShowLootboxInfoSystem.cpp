/*
 * Answers a show-info command by looking up the lootbox, linking it to the info controller,
 * opening the window and reporting an analytics event, in that order. The commands of a batch are
 * handled one by one, so the last one found is the last one linked.
 */
#include "progression/lootboxes/systems/ShowLootboxInfoSystem.h"

#include <string>
#include <utility>

#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Lootbox/LootboxContext.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/SignalBus.h"
#include "progression/lootboxes/LootboxLookup.h"
#include "progression/lootboxes/LootboxNames.h"
#include "progression/windows/ProgressionWindowTypes.h"

namespace tindrel {

// The base class is initialised before the members, so contexts is still set when its command
// context is read and is moved from only afterwards.
ShowLootboxInfoSystem::ShowLootboxInfoSystem(std::shared_ptr<Contexts> contexts,
                                             std::shared_ptr<ILootboxInfoController> lootboxInfoController,
                                             std::shared_ptr<di::SignalBus> signalBus,
                                             std::shared_ptr<IAnalyticsWrapper> analyticsWrapper)
    : ARequestSystem<CommandEntity>(contexts->command(), CommandMatcher::ShowLootboxInfo()),
      _contexts(std::move(contexts)),
      _lootboxInfoController(std::move(lootboxInfoController)),
      _signalBus(std::move(signalBus)),
      _analyticsWrapper(std::move(analyticsWrapper)) {}

void ShowLootboxInfoSystem::Execute(const std::vector<CommandEntity*>& entities) {
    for (CommandEntity* command : entities) {
        command->isDestroyed(true);
        const int32_t id = command->showLootboxInfo()->LootboxId;
        LootboxEntity* lootbox = FindLootbox(_contexts->lootbox(), id, "ShowLootboxInfoSystem");
        // An id that matches no lootbox opens no window and sends no event; the command is used up
        // all the same.
        if (lootbox == nullptr) continue;
        // Linked before the window signal, so the controller already holds the right lootbox when
        // the window's handlers run.
        _lootboxInfoController->LinkView(*lootbox);
        _signalBus->Fire(SignalWindowOpen(std::string(ProgressionWindowTypes::LootboxInfoWindow)));
        _analyticsWrapper->Event(LootboxNames::LootboxInfo, {{"typeId", id}});
    }
}

}  // namespace tindrel
