#pragma once

#include <memory>
#include <string>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

class IAnalyticsWrapper;

// Reports the game's signals that no screen reports itself: level-ups,
// hard-currency spending places, tutorial starts and completions, the ad
// layer's errors, app opens from a notification and the two device-linking
// errors of the login. A service of the game scene: what is fired while no
// game scene runs is not collected.
class AnalyticsCollector final : public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, IAnalyticsWrapper>;

    AnalyticsCollector(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IAnalyticsWrapper> analyticsWrapper);

    void Initialize() override;
    void Dispose() override;

private:
    // Subscribes the handler to T; what it throws is logged and that one signal skipped.
    template <class T, class F>
    void Collect(F handler);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IAnalyticsWrapper> _analyticsWrapper;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
