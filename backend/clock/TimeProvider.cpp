/*
 * Runs the game's server clock on two inputs: SignalNetworkTime sets it, and a one-second timer
 * moves it on. Both write the same pair of reactive values, one in milliseconds and one in whole
 * seconds. Initialize starts the timer and the subscriptions, and Dispose ends them.
 */
#include "backend/clock/TimeProvider.h"

#include <utility>

#include "foundation/signals/SignalNetworkTime.h"
#include "foundation/signals/SignalSyncTime.h"
#include "foundation/signals/SignalTimeUpdated.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

TimeProvider::TimeProvider(std::shared_ptr<di::SignalBus> signalBus,
                           std::shared_ptr<IValtorApiManager> valtorApiManager,
                           std::shared_ptr<rx::Scheduler> scheduler, std::shared_ptr<engine::ITime> time)
    : _signalBus(std::move(signalBus)),
      _valtorApiManager(std::move(valtorApiManager)),
      _scheduler(std::move(scheduler)),
      _time(std::move(time)) {}

float TimeProvider::Time() const { return static_cast<float>(_time->Time()); }

float TimeProvider::DeltaTime() const { return _time->DeltaTime(); }

void TimeProvider::Initialize() {
    _disposable += _signalBus->Subscribe<SignalNetworkTime>(
        [this](const SignalNetworkTime& signal) { OnNetworkTime(signal.Time); });
    _disposable += _signalBus->Subscribe<SignalSyncTime>([this]() { _valtorApiManager->NetworkTime(); });
    // Real time: a paused game (time scale 0) must not stop the server clock.
    _disposable += _scheduler->RealTimeInterval(1.0f, [this]() { Tick(); });
    // Asked last, once the subscription that receives the answer is in place.
    _valtorApiManager->NetworkTime();
}

void TimeProvider::Dispose() { _disposable.Dispose(); }

void TimeProvider::OnNetworkTime(int64_t milliseconds) {
    if (milliseconds > 0) {
        _networkTimeMM.SetValue(milliseconds);
        // Integer division drops the rest: 5999 ms gives 5 s.
        _networkTimeS.SetValue(milliseconds / 1000);
    }
    _signalBus->Fire(SignalTimeUpdated());
}

void TimeProvider::Tick() {
    // Both values move by the same second, so 5999 ms and 5 s become 6999 ms and 6 s.
    _networkTimeMM.SetValue(_networkTimeMM.Value() + 1000);
    _networkTimeS.SetValue(_networkTimeS.Value() + 1);
}

}  // namespace tindrel
