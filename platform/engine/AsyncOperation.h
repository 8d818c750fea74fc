#pragma once

#include "platform/engine/OnceEvent.h"

namespace tindrel::engine {

// A scene load or unload in progress. Its work is done at the end of the frame
// in which it was asked for, and it completes at the end of the following frame:
// Progress goes 0, then 0.9 once the work is done, then 1 with IsDone.
class AsyncOperation {
public:
    static constexpr float WorkDoneProgress = 0.9f;

    AsyncOperation() : _completed("AsyncOperation") {}
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    // Raised once when the operation completes; a handler added afterwards runs at once.
    const rx::IObservable<rx::Unit>& Completed() const { return _completed; }

private:
    friend class SceneManager;

    void MarkWorkDone() { _progress = WorkDoneProgress; }
    void Complete() {
        _progress = 1.0f;
        _done = true;
        _completed.Fire();
    }

    float _progress = 0.0f;
    bool _done = false;
    OnceEvent _completed;
};

}  // namespace tindrel::engine
