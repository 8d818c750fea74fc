#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Observer.h"
#include "platform/rx/Unit.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace tindrel::rx {

template <class T>
class Observable;

// A stream of values of type T. Subscribing returns the subscription; disposing
// it (or letting it die) stops the delivery.
template <class T>
class IObservable {
public:
    virtual ~IObservable() = default;

    Disposable Subscribe(Observer<T> observer) const { return SubscribeCore(std::move(observer)); }

    Disposable Subscribe(std::function<void(const T&)> onNext) const {
        return SubscribeCore(Observer<T>{std::move(onNext), nullptr, nullptr});
    }

    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted) const {
        return SubscribeCore(Observer<T>{std::move(onNext), nullptr, std::move(onCompleted)});
    }

    // Value-less streams read better without the ignored argument.
    Disposable Subscribe(std::function<void()> onNext) const
        requires std::is_same_v<T, Unit>
    {
        return SubscribeCore(Observer<T>{[action = std::move(onNext)](const Unit&) { action(); }, nullptr, nullptr});
    }

    // A copyable handle to this stream that stays safe after the source object
    // is gone (it then delivers nothing). Operators keep sources this way.
    virtual Observable<T> AsObservable() const = 0;

protected:
    virtual Disposable SubscribeCore(Observer<T> observer) const = 0;
};

// A stream defined by what happens on each subscription. Copies share the
// definition; a default-made one never delivers anything.
template <class T>
class Observable final : public IObservable<T> {
public:
    using SubscribeFunction = std::function<Disposable(Observer<T>)>;

    Observable() = default;
    explicit Observable(SubscribeFunction subscribe)
        : _subscribe(subscribe ? std::make_shared<const SubscribeFunction>(std::move(subscribe)) : nullptr) {}

    static Observable Create(SubscribeFunction subscribe) { return Observable(std::move(subscribe)); }

    Observable<T> AsObservable() const override { return *this; }

protected:
    Disposable SubscribeCore(Observer<T> observer) const override {
        if (!_subscribe) return Disposable();
        // Keep the definition alive even if this handle is reassigned meanwhile.
        auto subscribe = _subscribe;
        return (*subscribe)(std::move(observer));
    }

private:
    std::shared_ptr<const SubscribeFunction> _subscribe;
};

}  // namespace tindrel::rx
