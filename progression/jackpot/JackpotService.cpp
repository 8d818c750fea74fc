/*
 * Turns signals into backend requests and ECS commands. A SignalGetJackpotPool starts or stops the
 * repeated GetJackpotPool call, and each SignalJackpotPool becomes a JackpotPoolUpdate command,
 * which JackpotPollUpdateSystem consumes. The two paths do not depend on each other, so a pool
 * that arrives after the polling has stopped still becomes a command.
 */
#include "progression/jackpot/JackpotService.h"

#include <string>
#include <utility>

#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "foundation/signals/SignalGetJackpotPool.h"
#include "foundation/signals/SignalJackpotPool.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

JackpotService::JackpotService(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<Contexts> contexts,
                               std::shared_ptr<IJackpotDatabase> jackpotDatabase,
                               std::shared_ptr<IValtorApiManager> valtorApiManager,
                               std::shared_ptr<rx::Scheduler> scheduler)
    : _signalBus(std::move(signalBus)),
      _contexts(std::move(contexts)),
      _jackpotDatabase(std::move(jackpotDatabase)),
      _valtorApiManager(std::move(valtorApiManager)),
      _scheduler(std::move(scheduler)) {}

void JackpotService::Initialize() {
    _subscriptions.Add(_signalBus->Subscribe<SignalJackpotPool>([this](const SignalJackpotPool& signal) {
        _contexts->command().CreateEntity()->AddJackpotPoolUpdate(signal.Pool, signal.LastWinTimeS);
    }));
    // Read before the subscription to SignalGetJackpotPool below, so that the first start already
    // finds the period; with the field's initial 0 it would ask once and not repeat.
    _requestRetryTimeS = _jackpotDatabase->GetJackpotVo().RequestRetryTime;
    if (_requestRetryTimeS <= 0) {
        core::Log::Error("JackpotService", "RequestRetryTime " + std::to_string(_requestRetryTimeS) +
                                               " refused: it must be above 0 seconds; the pool is not polled.");
    }
    _subscriptions.Add(_signalBus->Subscribe<SignalGetJackpotPool>(
        [this](const SignalGetJackpotPool& signal) { OnGetJackpotPool(signal); }));
}

void JackpotService::Dispose() {
    // The subscriptions go first: a start signal handled after StopPolling would create a timer
    // again.
    _subscriptions.Dispose();
    StopPolling();
}

void JackpotService::OnGetJackpotPool(const SignalGetJackpotPool& signal) {
    if (!signal.isListen) {
        StopPolling();
        return;
    }
    StopPolling();
    if (_requestRetryTimeS > 0) {
        _poolRequestTimer = _scheduler->RealTimeInterval(static_cast<float>(_requestRetryTimeS),
                                                         [this] { _valtorApiManager->GetJackpotPool(); });
        _isPolling = true;
    }
    // Asks at once instead of waiting for the timer; with a refused period this is the only
    // request, and IsPolling stays false.
    _valtorApiManager->GetJackpotPool();
}

void JackpotService::StopPolling() {
    _poolRequestTimer.Dispose();
    _isPolling = false;
}

}  // namespace tindrel
