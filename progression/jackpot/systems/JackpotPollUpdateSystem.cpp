/*
 * Splits each JackpotPoolUpdate command in two: the pool goes on as a JackpotPoolStartUpdate
 * command, the win time into the jackpot context, where a write wakes JackpotWinnersRequestSystem.
 */
#include "progression/jackpot/systems/JackpotPollUpdateSystem.h"

#include <utility>

#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Jackpot/JackpotContext.h"

namespace tindrel {

JackpotPollUpdateSystem::JackpotPollUpdateSystem(std::shared_ptr<Contexts> contexts)
    : ARequestSystem<CommandEntity>(contexts->command(), CommandMatcher::JackpotPoolUpdate()),
      _contexts(std::move(contexts)) {}

void JackpotPollUpdateSystem::Execute(const std::vector<CommandEntity*>& entities) {
    JackpotContext& jackpot = _contexts->jackpot();
    for (CommandEntity* command : entities) {
        command->isDestroyed(true);
        const auto& update = *command->jackpotPoolUpdate();
        _contexts->command().CreateEntity()->AddJackpotPoolStartUpdate(update.Pool);
        // Written only on a change, because a write counts as a new win for the winners request:
        // after the initial 0, polls bringing 500, 500 and 700 write twice, not three times.
        if (!jackpot.hasJackpotLastWinTimeS() || jackpot.jackpotLastWinTimeS().Value != update.LastWinTimeS) {
            jackpot.ReplaceJackpotLastWinTimeS(update.LastWinTimeS);
        }
    }
}

}  // namespace tindrel
