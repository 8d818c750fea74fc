#pragma once

#include <cstdint>
#include <memory>

#include "ecs/generated/ContextsFwd.h"
#include "foundation/content/cards/IJackpotDatabase.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"
#include "progression/jackpot/IJackpotService.h"

namespace tindrel {

struct SignalGetJackpotPool;

// Polls the backend for the jackpot pool while a screen shows it, every
// RequestRetryTime seconds, and turns each reply into a command. One poll timer at
// most: a start replaces a running timer, a stop without one does nothing, and the
// timer goes with the service. A RequestRetryTime that is not above 0 is refused:
// a start then asks once and does not repeat.
class JackpotService final : public IJackpotService, public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, Contexts, IJackpotDatabase, IValtorApiManager, rx::Scheduler>;

    JackpotService(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<Contexts> contexts,
                   std::shared_ptr<IJackpotDatabase> jackpotDatabase,
                   std::shared_ptr<IValtorApiManager> valtorApiManager, std::shared_ptr<rx::Scheduler> scheduler);

    void Initialize() override;
    void Dispose() override;

    bool IsPolling() const { return _isPolling; }

private:
    void OnGetJackpotPool(const SignalGetJackpotPool& signal);
    void StopPolling();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<IJackpotDatabase> _jackpotDatabase;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<rx::Scheduler> _scheduler;
    rx::CompositeDisposable _subscriptions;
    rx::Disposable _poolRequestTimer;
    bool _isPolling = false;
    int32_t _requestRetryTimeS = 0;
};

}  // namespace tindrel
