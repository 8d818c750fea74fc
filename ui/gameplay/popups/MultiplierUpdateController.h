#pragma once

#include <cstdint>
#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/windows/UiController.h"
#include "ui/gameplay/popups/PopUpViews.h"

namespace tindrel {
class ICurrentLocationHolder;
namespace rx {
class Scheduler;
}

// The income multiplier of a new location, old beside new. A tap is taken only
// once the entry has played; it plays the exit and goes back when it ends.
class MultiplierUpdateController final : public UiController<MultiplierUpdateView>,
                                         public di::IInitializable,
                                         public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<MultiplierUpdateView, di::SignalBus, ICurrentLocationHolder, rx::Scheduler>;

    MultiplierUpdateController(std::shared_ptr<MultiplierUpdateView> view, std::shared_ptr<di::SignalBus> signalBus,
                               std::shared_ptr<ICurrentLocationHolder> currentLocationHolder,
                               std::shared_ptr<rx::Scheduler> scheduler);

    int Order() const override { return 1; }
    void Initialize() override;
    void Dispose() override;

protected:
    void Show() override;
    void Hide() override;

private:
    void SetMultiplier(int64_t multiplier);
    void OnForeground();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ICurrentLocationHolder> _currentLocationHolder;
    std::shared_ptr<rx::Scheduler> _scheduler;
    rx::Disposable _animation;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
