#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/detail/ObserverList.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <utility>

namespace tindrel::rx {

// A value that tells its subscribers about changes: a new subscriber hears the
// current value at once; setting an equal value tells nobody, unless forced.
//
// When a subscriber changes the value while a change is being delivered, the
// older delivery stops there: the subscribers it had not reached yet hear only
// the newer value, so every subscriber's last value is the property's value.
template <class T>
class ReactiveProperty final : public IReadOnlyReactiveProperty<T> {
public:
    ReactiveProperty()
        requires std::default_initializable<T>
        : _state(std::make_shared<State>(T{})) {}
    explicit ReactiveProperty(T initial) : _state(std::make_shared<State>(std::move(initial))) {}

    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;
    // Subscriptions follow the moved value; the source keeps a copy of the value
    // and no subscribers, so it stays usable.
    ReactiveProperty(ReactiveProperty&& other) : _state(std::move(other._state)) {
        other._state = std::make_shared<State>(_state->Value);
    }
    ReactiveProperty& operator=(ReactiveProperty&& other) {
        if (this != &other) {
            _state = std::move(other._state);
            other._state = std::make_shared<State>(_state->Value);
        }
        return *this;
    }

    const T& Value() const override { return _state->Value; }

    void SetValue(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (_state->Value == value) return;
        }
        _state->Value = std::move(value);
        Notify(_state);
    }

    void SetValueAndForceNotify(T value) {
        _state->Value = std::move(value);
        Notify(_state);
    }

    bool HasObservers() const { return _state->Observers->Count() > 0; }

    Observable<T> AsObservable() const override {
        return Observable<T>([weak = std::weak_ptr<State>(_state)](Observer<T> observer) {
            auto state = weak.lock();
            return state ? SubscribeTo(state, std::move(observer)) : Disposable();
        });
    }

protected:
    Disposable SubscribeCore(Observer<T> observer) const override { return SubscribeTo(_state, std::move(observer)); }

private:
    struct State {
        explicit State(T value) : Value(std::move(value)) {}
        T Value;
        uint64_t Version = 0;
        std::shared_ptr<detail::ObserverList<T>> Observers = std::make_shared<detail::ObserverList<T>>();
    };

    static Disposable SubscribeTo(const std::shared_ptr<State>& state, Observer<T> observer) {
        // Registered before the first push, so a change made by the subscriber
        // while it hears the current value reaches it too.
        auto push = observer;
        Disposable subscription = state->Observers->Add(std::move(observer));
        const T current = state->Value;
        push.Next(current);
        return subscription;
    }

    static void Notify(const std::shared_ptr<State>& stateRef) {
        auto state = stateRef;  // the property may be destroyed by a subscriber
        const uint64_t version = ++state->Version;
        const T value = state->Value;  // subscribers may change the property meanwhile
        state->Observers->Next(value, [&] { return state->Version != version; });
    }

    std::shared_ptr<State> _state;
};

}  // namespace tindrel::rx
