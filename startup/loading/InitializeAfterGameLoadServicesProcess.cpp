/*
 * Progress is full before the hooks run; a hook that throws skips the completion.
 */
#include "startup/loading/InitializeAfterGameLoadServicesProcess.h"

#include <utility>

namespace tindrel {

void InitializeAfterGameLoadServicesProcess::Do(std::function<void()> onComplete) {
    _progress = 1.0f;
    _services->InitializeAll();
    onComplete();
}

}  // namespace tindrel
