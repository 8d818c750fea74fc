/*
 * Watches the connection during play. A repeating timer sends the pings, and each answer comes
 * back over the signal bus as a SignalKeepAlive with a yes or no, which OnKeepAlive turns into a
 * count of failures in a row and the state of the reconnect window. Initialize starts both the
 * timer and the listening; Dispose, or giving up, ends both.
 */
#include "backend/connection/KeepAliveService.h"

#include <string>
#include <utility>

#include "foundation/signals/SignalKeepAlive.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {
constexpr std::string_view kTag = "KeepAliveService";
}

KeepAliveService::KeepAliveService(std::shared_ptr<di::SignalBus> signalBus,
                                   std::shared_ptr<ILoadLevelService> loadLevelService,
                                   std::shared_ptr<IValtorApiManager> valtorApiManager,
                                   std::shared_ptr<IGameSettingsDatabase> gameSettingsDatabase,
                                   std::shared_ptr<rx::Scheduler> scheduler)
    : _signalBus(std::move(signalBus)),
      _loadLevelService(std::move(loadLevelService)),
      _valtorApiManager(std::move(valtorApiManager)),
      _gameSettingsDatabase(std::move(gameSettingsDatabase)),
      _scheduler(std::move(scheduler)) {}

void KeepAliveService::Initialize() {
    const int frequency = _gameSettingsDatabase->GameSetting().KeepAliveFrequency;
    // With no usable period the service stays idle: it does not listen for answers either.
    if (frequency <= 0) {
        core::Log::Error(kTag, "KeepAliveFrequency " + std::to_string(frequency) + " is not positive; no pings are sent");
        return;
    }
    // Real time, so that a paused game still notices a lost connection.
    _disposable += _scheduler->RealTimeInterval(static_cast<float>(frequency), [this]() {
        _valtorApiManager->KeepAlive();
    });
    _disposable += _signalBus->Subscribe<SignalKeepAlive>(
        [this](const SignalKeepAlive& signal) { OnKeepAlive(signal.IsServerEnable); });
}

void KeepAliveService::Dispose() { _disposable.Dispose(); }

void KeepAliveService::OnKeepAlive(bool isServerEnable) {
    if (isServerEnable) {
        // One good answer clears the count, so only unbroken failures add up.
        _attemptCount = 0;
        if (_isReconnectWindowOpened) {
            _signalBus->Fire(SignalWindowBack());
            _isReconnectWindowOpened = false;
        }
        return;
    }
    // The flag makes a run of failures open the window once, at the first one.
    if (!_isReconnectWindowOpened) {
        _isReconnectWindowOpened = true;
        _signalBus->Fire(SignalWindowOpen(ReconnectWindow));
    }
    // With an amount of 3, failures 1 to 3 raise the count to 3, and failure 4 finds it there and
    // leaves, logging 4 pings; with 0 the first failure leaves.
    if (_attemptCount >= _gameSettingsDatabase->GameSetting().KeepAliveAttemptsAmount) {
        // The menu's start-up checks the connection from here on; pings still in
        // the air or due before the scene goes would only ask for the menu again.
        _disposable.Dispose();
        core::Log::Warning(kTag, "The backend did not answer " + std::to_string(_attemptCount + 1) +
                                     " pings in a row; back to the menu");
        _loadLevelService->LoadMenu();
        return;
    }
    _attemptCount += 1;
}

}  // namespace tindrel
