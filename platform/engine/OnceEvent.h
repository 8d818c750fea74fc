#pragma once

#include "platform/engine/EngineEvent.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <string>

namespace tindrel::engine {

// An event that happens at most once (an operation completing, an object being
// destroyed). A handler added after it happened runs at once, so nobody waits
// for an ending that already came. Handlers run guarded, as with EngineEvent.
class OnceEvent final : public rx::IObservable<rx::Unit> {
public:
    explicit OnceEvent(std::string tag);
    OnceEvent(const OnceEvent&) = delete;
    OnceEvent& operator=(const OnceEvent&) = delete;

    // The first call delivers; later calls do nothing.
    void Fire();
    bool HasFired() const;

    rx::Observable<rx::Unit> AsObservable() const override;

protected:
    rx::Disposable SubscribeCore(rx::Observer<rx::Unit> observer) const override;

private:
    struct State;
    static rx::Disposable SubscribeTo(State& state, rx::Observer<rx::Unit> observer);

    std::shared_ptr<State> _state;
};

}  // namespace tindrel::engine
