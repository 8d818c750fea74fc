#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "foundation/conditions/Process.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// A pipeline step that finishes on the first signal of class T fired after Do;
// the signal's content is ignored. It stops listening before it completes, so
// a later signal of the same class does nothing.
template <class T>
class WaitingSignalProcess : public Process {
public:
    explicit WaitingSignalProcess(std::shared_ptr<di::SignalBus> signalBus) : signalBus(std::move(signalBus)) {
        if (!this->signalBus) core::ThrowArgumentNullException("signalBus");
    }

    void Do(std::function<void()> onComplete) override {
        this->onComplete = std::move(onComplete);
        _subscription = signalBus->Subscribe<T>([this] { OnSignal(); });
    }

private:
    void OnSignal() {
        _subscription.Dispose();
        // Taken out first: the callback may start this step again.
        auto complete = std::exchange(onComplete, nullptr);
        if (complete) complete();
    }

    std::shared_ptr<di::SignalBus> signalBus;
    std::function<void()> onComplete;
    rx::Disposable _subscription;
};

}  // namespace tindrel
