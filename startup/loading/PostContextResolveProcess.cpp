/*
 * Finds the context, subscribes to its resolved event and completes without waiting for it. The
 * subscription is dropped before the action runs, so one Do runs the action at most once.
 */
#include "startup/loading/PostContextResolveProcess.h"

#include "startup/loading/RunContextProcess.h"

namespace tindrel {

void PostContextResolveProcess::Do(std::function<void()> onComplete) {
    _context = RunContextProcess::FindContext(*_sceneManager, _contextName);
    _registration = _context->Resolved().Subscribe([this] {
        _registration.Dispose();
        if (_onPostResolve) _onPostResolve(*_context);
    });
    onComplete();
}

}  // namespace tindrel
