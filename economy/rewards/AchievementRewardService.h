/*
 * Adds achievement lookup and analytics to the payout logic of TaskRewardManager. The profile,
 * currency, item, location and signal bus dependencies go to that base, and just the two extra
 * ones are kept here. After construction, Initialize must run before reward signals are handled.
 */
#pragma once

#include <memory>
#include <string>

#include "economy/rewards/IAchievementManager.h"
#include "economy/rewards/IAchievementRewardService.h"
#include "economy/rewards/TaskRewardManager.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace tindrel {

// A completed achievement pays its reward and is reported to analytics.
class AchievementRewardService final : public TaskRewardManager,
                                       public IAchievementRewardService,
                                       public di::IInitializable {
public:
    using Deps = di::Inject<PlayerProfile, IProfileManager, ICurrenciesService, ItemsDatabase, ICurrentLocationHolder,
                            di::SignalBus, IAchievementManager, IAnalyticsWrapper>;

    AchievementRewardService(std::shared_ptr<PlayerProfile> profile, std::shared_ptr<IProfileManager> profileManager,
                             std::shared_ptr<ICurrenciesService> currenciesService,
                             std::shared_ptr<ItemsDatabase> itemsDatabase,
                             std::shared_ptr<ICurrentLocationHolder> locationHolder,
                             std::shared_ptr<di::SignalBus> signalBus,
                             std::shared_ptr<IAchievementManager> achievementManager,
                             std::shared_ptr<IAnalyticsWrapper> analyticsWrapper);

    void Initialize() override;

private:
    // Runs in answer to the signal; key must equal the Key of a model from the achievement manager
    // for a reward to be paid.
    void OnAchievementReward(const std::string& key);

    // Asked for its achievements anew on each signal; no list is kept here.
    std::shared_ptr<IAchievementManager> _achievementManager;
    std::shared_ptr<IAnalyticsWrapper> _analyticsWrapper;
};

}  // namespace tindrel
