#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/di/SignalBus.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// Calls a callback on every signal of class T, whatever it carries: how a
// condition that depends on game events learns that it may have changed.
// Listening ends when the returned subscription is disposed.
template <class T>
class SignalListener {
public:
    [[nodiscard]] static rx::Disposable Listen(di::SignalBus& signalBus, std::function<void()> callback) {
        return signalBus.Subscribe<T>([callback = std::move(callback)] {
            if (callback) callback();
        });
    }
};

}  // namespace tindrel
