#pragma once

#include <functional>
#include <utility>

#include "platform/di/SignalBus.h"

namespace tindrel {

// A signal record kept for later, fired by its own type when its time comes
// (a pop-up's data, handed over just before its window opens). Empty fires nothing.
class DeferredSignal {
public:
    DeferredSignal() = default;

    template <class T>
    static DeferredSignal Of(T signal) {
        DeferredSignal deferred;
        deferred._fire = [signal = std::move(signal)](di::SignalBus& bus) { bus.Fire(signal); };
        return deferred;
    }

    void FireOn(di::SignalBus& bus) const {
        if (_fire) _fire(bus);
    }
    bool IsEmpty() const { return !_fire; }

private:
    std::function<void(di::SignalBus&)> _fire;
};

}  // namespace tindrel
