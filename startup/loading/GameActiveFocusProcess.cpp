/*
 * Fires the focus signal with true, then completes before Do returns, without waiting for a frame.
 */
#include "startup/loading/GameActiveFocusProcess.h"

#include <utility>

#include "foundation/signals/SignalAppFocus.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

void GameActiveFocusProcess::Do(std::function<void()> onComplete) {
    _signalBus->Fire(SignalAppFocus(true));
    onComplete();
}

}  // namespace tindrel
