/*
 * Opens cards as the adventure map level rises. Each command carries a level, and every
 * unavailable card with a requirement is compared with it; the command is closed after the scan.
 */
#include "progression/cards/CardsStateUpdateSystem.h"

#include <utility>

#include "ecs/factories/CardExtensions.h"
#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "progression/cards/CardQueries.h"

namespace tindrel {

CardsStateUpdateSystem::CardsStateUpdateSystem(std::shared_ptr<Contexts> contexts)
    : ARequestSystem<CommandEntity>(contexts->command(), CommandMatcher::UpdateCardsState()),
      _contexts(std::move(contexts)) {}

void CardsStateUpdateSystem::Execute(const std::vector<CommandEntity*>& entities) {
    for (CommandEntity* command : entities) {
        const int32_t level = command->updateCardsState()->AdventureMapLevel;
        for (CardEntity* card : _contexts->card().GetEntities()) {
            // Accessible and available cards are skipped, so a lower level never takes a card
            // back.
            if (!CardQueries::HasState(*card, ECardState::Unavailable) || !card->hasAdventureMapLevelToAccess()) {
                continue;
            }
            // Reaching the requirement is enough: a card that asks for 5 opens at level 5 or 7 and
            // stays closed at 4.
            if (level >= card->adventureMapLevelToAccess()->Value) {
                CardExtensions::UpdateState(*card, ECardState::Accessible);
            }
        }
        command->isDestroyed(true);
    }
}

}  // namespace tindrel
