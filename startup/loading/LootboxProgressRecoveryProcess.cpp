/*
 * Hands the step's completion to the recovery sequence, which decides when the step ends.
 */
#include "startup/loading/LootboxProgressRecoveryProcess.h"

#include <utility>

namespace tindrel {

void LootboxProgressRecoveryProcess::Do(std::function<void()> onComplete) {
    _progress = 0.94f;
    _sequence->Invoke(std::move(onComplete));
}

}  // namespace tindrel
