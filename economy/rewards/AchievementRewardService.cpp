/*
 * Turns an achievement reward signal into an analytics event and a payout. Initialize subscribes
 * through the inherited signal bus; the handler takes the key from the signal, finds the matching
 * model in the achievement manager and passes its reward type and reward to the inherited
 * OnTaskReward.
 */
#include "economy/rewards/AchievementRewardService.h"

#include <utility>

#include "foundation/signals/SignalAchievementReward.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

AchievementRewardService::AchievementRewardService(std::shared_ptr<PlayerProfile> profile,
                                                   std::shared_ptr<IProfileManager> profileManager,
                                                   std::shared_ptr<ICurrenciesService> currenciesService,
                                                   std::shared_ptr<ItemsDatabase> itemsDatabase,
                                                   std::shared_ptr<ICurrentLocationHolder> locationHolder,
                                                   std::shared_ptr<di::SignalBus> signalBus,
                                                   std::shared_ptr<IAchievementManager> achievementManager,
                                                   std::shared_ptr<IAnalyticsWrapper> analyticsWrapper)
    : TaskRewardManager(std::move(profile), std::move(profileManager), std::move(currenciesService),
                        std::move(itemsDatabase), std::move(locationHolder), std::move(signalBus)),
      _achievementManager(std::move(achievementManager)),
      _analyticsWrapper(std::move(analyticsWrapper)) {}

void AchievementRewardService::Initialize() {
    // Rewards signalled before this call are not heard here; the subscription is kept in the
    // inherited Disposable.
    Disposable.Add(SignalBus->Subscribe<SignalAchievementReward>(
        [this](const SignalAchievementReward& s) { OnAchievementReward(s.Key); }));
}

void AchievementRewardService::OnAchievementReward(const std::string& key) {
    for (const AchievementModel& achievement : _achievementManager->GetAchievements()) {
        // Keys are compared exactly and the first match ends the search, so one signal leads to
        // one OnTaskReward call at most.
        if (achievement.Key != key) continue;
        _analyticsWrapper->Event(EventKey::AchievementGain, {{"key", key}});
        OnTaskReward(achievement.RewardType, achievement.Reward);
        return;
    }
    // Reached when no key matched; nothing is reported to analytics or paid.
    core::Log::Warning("AchievementRewardService", "No achievement with the rewarded key " + key);
}

}  // namespace tindrel
