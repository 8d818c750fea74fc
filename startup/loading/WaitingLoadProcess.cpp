/*
 * Polls Wait from a frame interval and, at the first check that finds it cleared, stops the
 * interval and completes.
 */
#include "startup/loading/WaitingLoadProcess.h"

#include <utility>

namespace tindrel {

void WaitingLoadProcess::Do(std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    _disposable = _scheduler->IntervalFrame(1, [this] {
        if (Wait) return;
        _disposable.Dispose();
        if (auto complete = std::exchange(_onComplete, nullptr)) complete();
    });
}

std::optional<std::string> WaitingLoadProcess::ProcessName() const {
    // No name gives nullopt rather than a bare prefix.
    if (_name.empty()) return std::nullopt;
    return "Loading.Process." + _name;
}

}  // namespace tindrel
