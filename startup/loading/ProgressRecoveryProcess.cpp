/*
 * Completes the step as soon as the recovery call returns, without waiting for a callback.
 */
#include "startup/loading/ProgressRecoveryProcess.h"

#include <utility>

namespace tindrel {

void ProgressRecoveryProcess::Do(std::function<void()> onComplete) {
    _progress = 0.92f;
    _progressRecoveryService->RecoveryProgress();
    onComplete();
}

}  // namespace tindrel
