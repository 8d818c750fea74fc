/*
 * Progress jumps to 0.93 and stays there while the sequence holds the completion.
 */
#include "startup/loading/CardProgressRecoveryProcess.h"

#include <utility>

namespace tindrel {

void CardProgressRecoveryProcess::Do(std::function<void()> onComplete) {
    _progress = 0.93f;
    _sequence->Invoke(std::move(onComplete));
}

}  // namespace tindrel
