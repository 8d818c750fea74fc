/*
 * Moves the shown pool up between polls. The base class keeps the interval and calls
 * UpdateInterval, which adds the step to the shown pool and caps it at the actual pool, as
 * JackpotPoolStartUpdateSystem last set them.
 */
#include "progression/jackpot/systems/UpdateJackpotPoolSystem.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/Jackpot/JackpotContext.h"

namespace tindrel {

UpdateJackpotPoolSystem::UpdateJackpotPoolSystem(std::shared_ptr<Contexts> contexts,
                                                 std::shared_ptr<IJackpotDatabase> jackpotDatabase,
                                                 std::shared_ptr<ITimeProvider> timeProvider)
    : AIntervalExecuteSystem(std::move(timeProvider)), _contexts(std::move(contexts)) {
    SetInterval(jackpotDatabase->GetJackpotVo().PoolUpdateFrequency);
    SetMaxStepsPerExecute(MaxStepsPerFrame);
}

void UpdateJackpotPoolSystem::UpdateInterval() {
    JackpotContext& jackpot = _contexts->jackpot();
    // JackpotInitializeSystem puts these values in place; until then there is nothing to climb.
    if (!jackpot.hasJackpotPool() || !jackpot.hasJackpotActualPool() || !jackpot.hasJackpotPoolIntervalPart()) return;
    int64_t next = 0;
    // Signed overflow is undefined in C++, so the sum is checked and pinned to the end it ran
    // past.
    if (__builtin_add_overflow(jackpot.jackpotPool().Value, jackpot.jackpotPoolIntervalPart().Value, &next)) {
        next = jackpot.jackpotPoolIntervalPart().Value > 0 ? INT64_MAX : INT64_MIN;
    }
    // With 980 shown, a step of 50 and an actual pool of 1000, the sum 1030 is cut to 1000.
    jackpot.ReplaceJackpotPool(std::min(next, jackpot.jackpotActualPool().Value));
}

}  // namespace tindrel
