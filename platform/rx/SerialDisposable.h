#pragma once

#include "platform/rx/Disposable.h"

#include <utility>

namespace tindrel::rx {

// Holds at most one disposable: setting a new one releases the one before (a
// pending timer replaced by the next). Once disposed, anything set later is
// released at once.
class SerialDisposable {
public:
    SerialDisposable() = default;
    SerialDisposable(const SerialDisposable&) = delete;
    SerialDisposable& operator=(const SerialDisposable&) = delete;
    ~SerialDisposable() { Dispose(); }

    void Set(Disposable next) {
        if (_disposed) {
            next.Dispose();
            return;
        }
        // Swap first: the old release action may set or dispose this again.
        Disposable previous = std::exchange(_current, std::move(next));
        previous.Dispose();
    }

    void Dispose() {
        _disposed = true;
        Disposable current = std::move(_current);
        current.Dispose();
    }

    // True while it holds a disposable that was not released yet.
    bool HasCurrent() const { return _current.IsActive(); }
    bool IsDisposed() const { return _disposed; }

private:
    Disposable _current;
    bool _disposed = false;
};

}  // namespace tindrel::rx
