/*
 * Consumes JackpotPoolStartUpdate commands and sets the three values that UpdateJackpotPoolSystem
 * climbs with: the lowered shown pool, the actual pool as the ceiling, and the step. With several
 * commands in one pass each overwrites the one before, so the last decides.
 */
#include "progression/jackpot/systems/JackpotPoolStartUpdateSystem.h"

#include <string>
#include <utility>

#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Jackpot/JackpotContext.h"
#include "ecs/utils/JackpotUtils.h"
#include "platform/core/Log.h"

namespace tindrel {

JackpotPoolStartUpdateSystem::JackpotPoolStartUpdateSystem(std::shared_ptr<Contexts> contexts,
                                                           std::shared_ptr<IJackpotDatabase> jackpotDatabase)
    : ARequestSystem<CommandEntity>(contexts->command(), CommandMatcher::JackpotPoolStartUpdate()),
      _contexts(std::move(contexts)),
      _jackpotDatabase(std::move(jackpotDatabase)) {}

void JackpotPoolStartUpdateSystem::Execute(const std::vector<CommandEntity*>& entities) {
    JackpotContext& jackpot = _contexts->jackpot();
    float rollback = _jackpotDatabase->GetJackpotVo().StartPoolRollbackPercent;
    // The negated range check also refuses NaN, for which both comparisons are false. Standing
    // ahead of the loop, it logs once per pass and not once per command.
    if (!(rollback >= 0.0f && rollback <= 100.0f)) {
        core::Log::Error("JackpotPoolStartUpdateSystem", "StartPoolRollbackPercent " + std::to_string(rollback) +
                                                             " refused: it must lie in 0 to 100; no rollback.");
        rollback = 0.0f;
    }
    for (CommandEntity* command : entities) {
        command->isDestroyed(true);
        const int64_t pool = command->jackpotPoolStartUpdate()->Pool;
        // A pool of 1000 with a rollback of 25 starts at (1 + 25 / -100) * 1000 = 750; a rollback
        // of 100 starts at zero.
        const int64_t shown = JackpotUtils::ToInt64((1.0f + rollback / -100.0f) * static_cast<float>(pool));
        const int64_t part = JackpotUtils::GetPoolIntervalAmount(shown, pool, *_jackpotDatabase);
        jackpot.ReplaceJackpotPool(shown);
        jackpot.ReplaceJackpotActualPool(pool);
        jackpot.ReplaceJackpotPoolIntervalPart(part);
    }
}

}  // namespace tindrel
