/*
 * Drives a tournament countdown from a one-second tick and keeps its board fresh. Each reply
 * arrives as a signal that sets the end time and may arm the countdown; the tick then counts down
 * to the next regular request and rewrites the remaining time. When the end passes, the countdown
 * disarms itself and a one-shot timer asks for the next board.
 */
#include "backend/leaderboards/ValtorLeaderboardManager.h"

#include <algorithm>
#include <utility>

#include "foundation/signals/SignalHardCurrencyLeaderboardList.h"
#include "foundation/utils/DateTimeHelper.h"
#include "platform/core/TimeSpan.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

ValtorLeaderboardManager::ValtorLeaderboardManager(std::shared_ptr<di::SignalBus> signalBus,
                                                   std::shared_ptr<IValtorApiManager> valtorApiManager,
                                                   std::shared_ptr<ILeaderboardSettingDatabase> settings,
                                                   std::shared_ptr<ITimeProvider> timeProvider,
                                                   std::shared_ptr<rx::Scheduler> scheduler)
    : _signalBus(std::move(signalBus)),
      _valtorApiManager(std::move(valtorApiManager)),
      _settings(std::move(settings)),
      _timeProvider(std::move(timeProvider)),
      _scheduler(std::move(scheduler)) {}

void ValtorLeaderboardManager::Initialize() {
    _disposable += _signalBus->Subscribe<SignalHardCurrencyLeaderboardList>(
        [this](const SignalHardCurrencyLeaderboardList& signal) { OnBoard(signal.Reply); });
    _disposable += _scheduler->RealTimeInterval(1.0f, [this]() { RefreshTick(); });
    _valtorApiManager->GetHardCurrencyLeaderboard();
    // A negative count would never run out; 0 already asks on every tick.
    _tournamentRefreshFrequencyConst = std::max(0, _settings->LeaderboardSetting().ValtorLeaderboardUpdateInterval);
    _refreshFrequency = _tournamentRefreshFrequencyConst;
}

void ValtorLeaderboardManager::Dispose() {
    // This timer is kept outside the composite because each tournament end assigns a new one, so
    // it has to be ended separately.
    _refreshDelayTimer.Dispose();
    _disposable.Dispose();
}

std::string ValtorLeaderboardManager::FormatTimeLeft(int64_t seconds) {
    return DateTimeHelper::FormatTimeLeft(core::TimeSpan::FromSeconds(seconds));
}

void ValtorLeaderboardManager::OnBoard(const HardCurrencyLeaderboardReply& reply) {
    _tournamentTimeEnd = reply.UpdateAt;
    // An end already past does not arm the countdown, so a board not yet renewed sets off no
    // further delayed request; the regular refresh goes on asking.
    if (_timeProvider->NetworkTimeMM().Value() < _tournamentTimeEnd) {
        _timerActive = true;
        UpdateTimeLeft();
    }
}

void ValtorLeaderboardManager::RefreshTick() {
    _refreshFrequency -= 1;
    // With a setting of 2 the counter goes 1, 0, -1, so the third tick asks and the counter
    // returns to 2.
    if (_refreshFrequency < 0) {
        _refreshFrequency = _tournamentRefreshFrequencyConst;
        _valtorApiManager->GetHardCurrencyLeaderboard();
    }
    if (_timerActive) UpdateTimeLeft();
}

void ValtorLeaderboardManager::UpdateTimeLeft() {
    const int64_t now = _timeProvider->NetworkTimeMM().Value();
    if (now < _tournamentTimeEnd) {
        // Both times are in milliseconds: an end of 61000 at time 1000 leaves 60000, which is
        // shown as one minute.
        _timeLeft.SetValue(FormatTimeLeft(DateTimeHelper::ToSeconds(_tournamentTimeEnd - now)));
        return;
    }
    _timeLeft.SetValue(DateTimeHelper::FormatTimeLeft(core::TimeSpan::Zero()));
    // Disarming makes this branch run once per end; otherwise every later tick would schedule
    // another delayed request.
    _timerActive = false;
    _refreshDelayTimer = _scheduler->RealTimeTimer(RefreshDelaySeconds, [this]() {
        _refreshDelayTimer.Dispose();
        _valtorApiManager->GetHardCurrencyLeaderboard();
    });
}

}  // namespace tindrel
