/*
 * Declares the quest side of the shared task payout: this class finds the quest and adjusts its
 * amount, while its base class credits the reward and owns the subscriptions.
 */
#pragma once

#include <memory>
#include <string>

#include "economy/quests/QuestsManager.h"
#include "economy/rewards/IQuestRewardService.h"
#include "economy/rewards/IStatusManager.h"
#include "economy/rewards/TaskRewardManager.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace tindrel {

// A claimed quest pays its reward; platform currency is raised by the membership multiplier.
class QuestRewardService final : public TaskRewardManager, public IQuestRewardService, public di::IInitializable {
public:
    using Deps = di::Inject<PlayerProfile, IProfileManager, ICurrenciesService, ItemsDatabase, ICurrentLocationHolder,
                            di::SignalBus, QuestsManager, IStatusManager>;

    // The first six arguments go to the base class; only the quest list and the status are kept
    // here.
    QuestRewardService(std::shared_ptr<PlayerProfile> profile, std::shared_ptr<IProfileManager> profileManager,
                       std::shared_ptr<ICurrenciesService> currenciesService,
                       std::shared_ptr<ItemsDatabase> itemsDatabase,
                       std::shared_ptr<ICurrentLocationHolder> locationHolder, std::shared_ptr<di::SignalBus> signalBus,
                       std::shared_ptr<QuestsManager> questsManager, std::shared_ptr<IStatusManager> statusManager);

    // Listens for claimed quests until the inherited Dispose is called.
    void Initialize() override;

private:
    // Looks the key up when the signal arrives, so the quest must still be in the manager's list
    // at that moment.
    void OnQuestReward(const std::string& key);

    std::shared_ptr<QuestsManager> _questsManager;
    // Asked at payout time and not cached, so the multiplier in force when the reward is paid is
    // the one used.
    std::shared_ptr<IStatusManager> _statusManager;
};

}  // namespace tindrel
