/*
 * Latches a one-time event in a shared state, with both ways of subscribing meeting in
 * SubscribeTo.
 */
#include "platform/engine/OnceEvent.h"

#include <utility>

namespace tindrel::engine {

struct OnceEvent::State {
    explicit State(std::string tag) : Event(std::move(tag)) {}
    EngineEvent<rx::Unit> Event;
    bool Fired = false;
};

OnceEvent::OnceEvent(std::string tag) : _state(std::make_shared<State>(std::move(tag))) {}

void OnceEvent::Fire() {
    if (_state->Fired) return;
    // Keeps the state alive if a handler destroys this object during delivery.
    auto state = _state;
    // Set before delivery, so a handler that fires again starts no second round and one added
    // meanwhile runs at once.
    state->Fired = true;
    state->Event.Fire(rx::Unit{});
}

bool OnceEvent::HasFired() const { return _state->Fired; }

rx::Disposable OnceEvent::SubscribeTo(State& state, rx::Observer<rx::Unit> observer) {
    if (state.Fired) {
        Guarded(state.Event.Tag(), [&] { observer.Next(rx::Unit{}); });
        return rx::Disposable();
    }
    return state.Event.Subscribe(std::move(observer));
}

rx::Disposable OnceEvent::SubscribeCore(rx::Observer<rx::Unit> observer) const {
    return SubscribeTo(*_state, std::move(observer));
}

rx::Observable<rx::Unit> OnceEvent::AsObservable() const {
    // Held weakly: once the event is gone, subscribing yields a default Disposable and no call.
    return rx::Observable<rx::Unit>([weak = std::weak_ptr<State>(_state)](rx::Observer<rx::Unit> observer) {
        auto state = weak.lock();
        return state ? SubscribeTo(*state, std::move(observer)) : rx::Disposable();
    });
}

}  // namespace tindrel::engine
