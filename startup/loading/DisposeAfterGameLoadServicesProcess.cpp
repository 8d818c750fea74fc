/*
 * Disposal finishes before the completion runs, all within the one Do call.
 */
#include "startup/loading/DisposeAfterGameLoadServicesProcess.h"

#include <utility>

namespace tindrel {

void DisposeAfterGameLoadServicesProcess::Do(std::function<void()> onComplete) {
    _services->DisposeAll();
    onComplete();
}

}  // namespace tindrel
