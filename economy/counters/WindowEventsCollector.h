/*
 * Declares a counter of window activity that is idle after construction, listens from Initialize
 * on and stops at Dispose.
 */
#pragma once

#include <memory>

#include "economy/counters/GameEventManager.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// Counts, in the session set only, each window's openings and closings
// ("Window.<name>.Open", "Window.<name>.Close").
class WindowEventsCollector final : public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, GameEventManager>;

    WindowEventsCollector(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<GameEventManager> gameEventManager);

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<GameEventManager> _gameEventManager;
    // Holds both subscriptions; their handlers point back to this object, so they must not outlive
    // it.
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
