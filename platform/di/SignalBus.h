#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "platform/rx/Disposable.h"

namespace tindrel::di {

// Typed, synchronous message bus. Signals are plain structs; each must be declared
// on the bus of the container that owns it before it is fired or heard. A bus looks
// a signal up in its own declarations, then its parent's, and so on.
//
// Delivery is in subscription order, over the subscribers present when Fire began:
// a handler may fire again, subscribe (the new subscriber hears the next fire) or
// end any subscription (an ended one is skipped). A handler's exception reaches
// the caller of Fire; the remaining handlers of that fire are not called.
// FireGuarded is for signals fired in the middle of a change of state, which one
// failing listener must not leave half done: a handler that throws is logged and
// the others still hear the signal.
//
// Subscriptions made through this bus to a signal an ancestor declared are
// recorded here and end when this bus is disposed, so a scene's objects never
// outlive the scene on the project bus.
class SignalBus {
public:
    explicit SignalBus(SignalBus* parent = nullptr);
    ~SignalBus();
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    template <class T>
    void DeclareSignal() {
        DeclareRaw(typeid(T));
    }

    // Declared here or on an ancestor.
    template <class T>
    bool IsDeclared() const {
        return IsDeclaredRaw(typeid(T));
    }

    template <class T>
    void Fire(const T& signal) {
        FireRaw(typeid(T), &signal);
    }

    template <class T>
    void Fire() {
        const T signal{};
        FireRaw(typeid(T), &signal);
    }

    template <class T>
    void FireGuarded(const T& signal) {
        FireRaw(typeid(T), &signal, true);
    }

    template <class T>
    void FireGuarded() {
        const T signal{};
        FireRaw(typeid(T), &signal, true);
    }

    // handler: void(const T&) or void(). The returned handle ends the subscription
    // when disposed or destroyed; keep it (or add it to a CompositeDisposable).
    template <class T, class F>
    [[nodiscard]] rx::Disposable Subscribe(F&& handler) {
        using Handler = std::decay_t<F>;
        if constexpr (std::is_invocable_v<Handler&, const T&>) {
            return SubscribeRaw(typeid(T), [h = Handler(std::forward<F>(handler))](const void* signal) mutable {
                h(*static_cast<const T*>(signal));
            });
        } else {
            static_assert(std::is_invocable_v<Handler&>, "a handler takes the signal by const reference, or nothing");
            return SubscribeRaw(typeid(T), [h = Handler(std::forward<F>(handler))](const void*) mutable { h(); });
        }
    }

    // Ends every subscription made through this bus (also those on ancestors'
    // signals) and forgets this bus's declarations. Firing or subscribing
    // afterwards is refused.
    void Dispose();
    bool IsDisposed() const;

    // Subscriptions that still listen to the signals this bus declared, made
    // through it or through its children's buses; for checks that nothing leaks.
    size_t SubscriptionCount() const;

private:
    struct State;
    struct Stream;

    void DeclareRaw(std::type_index type);
    bool IsDeclaredRaw(std::type_index type) const;
    void FireRaw(std::type_index type, const void* signal, bool guarded = false);
    rx::Disposable SubscribeRaw(std::type_index type, std::function<void(const void*)> handler);

    std::shared_ptr<State> _state;
};

}  // namespace tindrel::di
