#include "startup/loading/WorkAheadProcess.h"

#include <utility>

namespace tindrel {

void WorkAheadProcess::RequestAhead() {
    if (!_begun && !_inTurn) Begin();
}

void WorkAheadProcess::Do(std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    _progress = _startProgress;
    _inTurn = true;
    if (_done) {
        End();
    } else if (!_begun) {
        Begin();
    }
}

void WorkAheadProcess::Begin() {
    _begun = true;
    _done = false;
    try {
        Work(Guard([this] {
            _done = true;
            if (_inTurn) End();
        }));
    } catch (...) {
        // Not begun after all: the step's turn begins it again, and fails there.
        _begun = false;
        throw;
    }
}

void WorkAheadProcess::End() {
    _inTurn = false;
    _begun = false;
    _done = false;
    _progress = _answerProgress;
    // Taken out first: the completion starts the next step.
    if (auto complete = std::exchange(_onComplete, nullptr)) complete();
}

}  // namespace tindrel
