#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "monetisation/offers/conditions/IOfferConditionStrategy.h"
#include "platform/di/Hooks.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// The common part of the condition strategies: the trigger subscriptions, ended
// together when the game scene ends.
class AOfferConditionStrategy : public IOfferConditionStrategy, public di::IDisposeHook {
public:
    explicit AOfferConditionStrategy(std::shared_ptr<di::SignalBus> signalBus) : _signalBus(std::move(signalBus)) {}

    void Dispose() override { _disposable.Dispose(); }

protected:
    // The callback runs on every T, whatever it carries.
    template <class T>
    void InitializeListenSignal(std::function<void()> callback) {
        _disposable.Add(_signalBus->Subscribe<T>([callback = std::move(callback)] {
            if (callback) callback();
        }));
    }

    // The value as a whole decimal number; anything else is a FormatException.
    static int64_t ParseValue(const std::string& value);

    std::shared_ptr<di::SignalBus> _signalBus;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
