/*
 * Advances each live and active counter by the same fixed step, and drops the entries of destroyed
 * counters at the end of the tick that finds them.
 */
#include "ui/framework/screens/ScoreCounterRunner.h"

#include <utility>

#include "platform/core/Throw.h"
#include "platform/engine/ITime.h"
#include "ui/framework/screens/AScoreCounter.h"

namespace tindrel {

ScoreCounterRunner::ScoreCounterRunner(std::shared_ptr<engine::ITime> time) : _time(std::move(time)) {
    if (!_time) core::ThrowArgumentNullException("time");
}

// The counter must already be owned by a shared_ptr, so this can't be called from its constructor.
// A counter added twice moves twice per tick.
void ScoreCounterRunner::Add(AScoreCounter& counter) {
    _counters.push_back(std::static_pointer_cast<AScoreCounter>(counter.shared_from_this()));
}

void ScoreCounterRunner::FixedTick() {
    const float step = _time->FixedDeltaTime();
    bool gone = false;
    for (const auto& weak : _counters) {
        const auto counter = weak.lock();
        if (!counter) {
            gone = true;
            continue;
        }
        if (counter->IsActiveAndEnabled()) counter->FixedUpdate(step);
    }
    // Erasing inside the loop would invalidate its iterators.
    if (gone) std::erase_if(_counters, [](const std::weak_ptr<AScoreCounter>& weak) { return weak.expired(); });
}

}  // namespace tindrel
