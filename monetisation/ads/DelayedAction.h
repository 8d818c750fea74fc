#pragma once

#include <functional>
#include <utility>

namespace tindrel {

// An action held back until a release: any number of requests before the
// release run it once.
class DelayedAction {
public:
    DelayedAction() = default;
    explicit DelayedAction(std::function<void()> action) : _action(std::move(action)) {}

    void Wait() { _waiting = true; }
    void InvokeIfWait() {
        if (!_waiting) return;
        _waiting = false;
        if (_action) _action();
    }
    bool IsWaiting() const { return _waiting; }

private:
    std::function<void()> _action;
    bool _waiting = false;
};

}  // namespace tindrel
