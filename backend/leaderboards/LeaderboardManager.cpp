/*
 * Requests the earnings board and reports the player's total once at start, then repeats each on
 * its own real-time interval. Both interval subscriptions go into one composite, which Dispose
 * ends. Their callbacks hold a bare this, so they must not outlive the object.
 */
#include "backend/leaderboards/LeaderboardManager.h"

#include <utility>

namespace tindrel {

LeaderboardManager::LeaderboardManager(std::shared_ptr<IValtorApiManager> valtorApiManager,
                                       std::shared_ptr<PlayerProfile> profile,
                                       std::shared_ptr<ILeaderboardSettingDatabase> settings,
                                       std::shared_ptr<rx::Scheduler> scheduler)
    : _valtorApiManager(std::move(valtorApiManager)),
      _profile(std::move(profile)),
      _settings(std::move(settings)),
      _scheduler(std::move(scheduler)) {}

void LeaderboardManager::Initialize() {
    _valtorApiManager->GetLeaderboard();
    ShareScore();
    const LeaderboardSettingVo& setting = _settings->LeaderboardSetting();
    // The scheduler refuses (and logs) a non-positive interval, so such a setting
    // leaves only the requests made at start.
    _disposable += _scheduler->RealTimeInterval(static_cast<float>(setting.LeaderboardUpdateInterval),
                                                [this]() { _valtorApiManager->GetLeaderboard(); });
    _disposable +=
        _scheduler->RealTimeInterval(static_cast<float>(setting.ShareScoreInterval), [this]() { ShareScore(); });
}

void LeaderboardManager::Dispose() { _disposable.Dispose(); }

// The total is read anew on each call, so a tick reports what has been earned by then. At 0 the
// call sends nothing, but the interval keeps running and a later tick picks up the first earnings.
void LeaderboardManager::ShareScore() {
    if (_profile->TotalEarningSoftCurrency > 0) _valtorApiManager->ShareScore(_profile->TotalEarningSoftCurrency);
}

}  // namespace tindrel
