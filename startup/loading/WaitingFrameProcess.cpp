/*
 * Sets a frame timer and completes the step from its callback, after dropping the timer's
 * subscription.
 */
#include "startup/loading/WaitingFrameProcess.h"

#include <utility>

namespace tindrel {

void WaitingFrameProcess::Do(std::function<void()> onComplete) {
    _disposable = _scheduler->TimerFrame(_frameAmount, [this, onComplete = std::move(onComplete)] {
        _disposable.Dispose();
        onComplete();
    });
}

}  // namespace tindrel
