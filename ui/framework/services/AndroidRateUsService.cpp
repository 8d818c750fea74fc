/*
 * Decides whether to ask for a rating and opens the window after a delay. ShowRateUs must get past
 * a stored rejection and the cooldown; it then saves the current time and starts a timer that
 * fires the window signal. The rejection and the last time are kept in the data service, the
 * pending timer in _delay.
 */
#include "ui/framework/services/AndroidRateUsService.h"

#include <string>
#include <utility>

#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {
constexpr double MillisecondsPerHour = 3'600'000.0;
}  // namespace

AndroidRateUsService::AndroidRateUsService(std::shared_ptr<di::SignalBus> signalBus,
                                           std::shared_ptr<IDataService> dataService,
                                           std::shared_ptr<ITimeProvider> timeProvider,
                                           std::shared_ptr<IGameSettingsDatabase> gameSettingsDatabase,
                                           std::shared_ptr<GamePlaySettings> gamePlaySettings,
                                           std::shared_ptr<rx::Scheduler> scheduler)
    : _signalBus(std::move(signalBus)),
      _dataService(std::move(dataService)),
      _timeProvider(std::move(timeProvider)),
      _gameSettingsDatabase(std::move(gameSettingsDatabase)),
      _gamePlaySettings(std::move(gamePlaySettings)),
      _scheduler(std::move(scheduler)) {}

void AndroidRateUsService::ShowRateUs() {
    // The key's presence alone blocks the prompt; its value is not read.
    if (_dataService->Has(StoredKeys::RateUsRejected)) return;
    const int64_t shownTime = _dataService->GetLong(StoredKeys::RateUs);
    const int64_t now = _timeProvider->NetworkTimeMM().Value();
    // Converting before the division keeps fractions of an hour: 5,400,000 ms is 1.5 hours, still
    // below a cooldown of 2.
    const double hoursSince = static_cast<double>(now - shownTime) / MillisecondsPerHour;
    if (hoursSince < _gameSettingsDatabase->GameSetting().RateUsCooldown) return;
    // Saved before the delay starts, so another call during the delay is already measured against
    // this time.
    _dataService->SetLong(StoredKeys::RateUs, now);
    _delay = _scheduler->Timer(_gamePlaySettings->DelayShowRateUs, [this] {
        _delay.Dispose();
        _signalBus->Fire(SignalWindowOpen(std::string(RateUsWindow)));
    });
}

void AndroidRateUsService::RejectRateUs() { _dataService->SetBool(StoredKeys::RateUsRejected, true); }

// The timer's callback uses this, so it must be ended before the service goes.
void AndroidRateUsService::Dispose() { _delay.Dispose(); }

}  // namespace tindrel
