#include "progression/jackpot/systems/JackpotPoolStartUpdateSystem.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Jackpot/JackpotContext.h"
#include "ecs/utils/JackpotUtils.h"
#include "platform/core/Log.h"

namespace tindrel {

namespace {

// float to int64 without undefined results for values out of range.
int64_t Saturated(float value) {
    constexpr float kLimit = 9223372036854775808.0f;  // 2^63
    if (std::isnan(value)) return 0;
    if (value >= kLimit) return std::numeric_limits<int64_t>::max();
    if (value < -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

}  // namespace

JackpotPoolStartUpdateSystem::JackpotPoolStartUpdateSystem(std::shared_ptr<Contexts> contexts,
                                                           std::shared_ptr<IJackpotDatabase> jackpotDatabase)
    : ARequestSystem<CommandEntity>(contexts->command(), CommandMatcher::JackpotPoolStartUpdate()),
      _contexts(std::move(contexts)),
      _jackpotDatabase(std::move(jackpotDatabase)) {}

void JackpotPoolStartUpdateSystem::Execute(const std::vector<CommandEntity*>& entities) {
    JackpotContext& jackpot = _contexts->jackpot();
    float rollback = _jackpotDatabase->GetJackpotVo().StartPoolRollbackPercent;
    if (!(rollback >= 0.0f && rollback <= 100.0f)) {
        core::Log::Error("JackpotPoolStartUpdateSystem", "StartPoolRollbackPercent " + std::to_string(rollback) +
                                                             " refused: it must lie in 0 to 100; no rollback.");
        rollback = 0.0f;
    }
    for (CommandEntity* command : entities) {
        command->isDestroyed(true);
        const int64_t pool = command->jackpotPoolStartUpdate()->Pool;
        const int64_t shown = Saturated((1.0f + rollback / -100.0f) * static_cast<float>(pool));
        const int64_t part = JackpotUtils::GetPoolIntervalAmount(shown, pool, *_jackpotDatabase);
        jackpot.ReplaceJackpotPool(shown);
        jackpot.ReplaceJackpotActualPool(pool);
        jackpot.ReplaceJackpotPoolIntervalPart(part);
    }
}

}  // namespace tindrel
