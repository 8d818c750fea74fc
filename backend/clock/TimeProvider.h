#pragma once

#include <cstdint>
#include <memory>

#include "foundation/interfaces/ITimeProvider.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/engine/ITime.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Scheduler.h"

namespace tindrel {

// The backend's clock: asked for at start and on every SignalSyncTime, and
// counted on locally one second per real second in between. A reply replaces
// the counted value outright; a failed one (time 0) leaves it counting. Every
// reply, good or not, ends with SignalTimeUpdated, so no waiting service is left
// waiting.
class TimeProvider final : public ITimeProvider, public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, IValtorApiManager, rx::Scheduler, engine::ITime>;

    TimeProvider(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IValtorApiManager> valtorApiManager,
                 std::shared_ptr<rx::Scheduler> scheduler, std::shared_ptr<engine::ITime> time);

    // The engine's time since start, in seconds; not synchronised.
    float Time() const;
    float DeltaTime() const override;
    const rx::IReadOnlyReactiveProperty<int64_t>& NetworkTimeMM() const override { return _networkTimeMM; }
    const rx::IReadOnlyReactiveProperty<int64_t>& NetworkTimeS() const override { return _networkTimeS; }

    void Initialize() override;
    void Dispose() override;

private:
    void OnNetworkTime(int64_t milliseconds);
    void Tick();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<rx::Scheduler> _scheduler;
    std::shared_ptr<engine::ITime> _time;
    rx::ReactiveProperty<int64_t> _networkTimeMM{0};
    rx::ReactiveProperty<int64_t> _networkTimeS{0};
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
