/*
 * Pays the reward of a claimed quest. The signal brings only the quest's key; the handler finds
 * the quest in the manager's current list, raises a platform currency reward by the status
 * multiplier and leaves crediting and the congratulation window to the base class.
 */
#include "economy/rewards/QuestRewardService.h"

#include <cstdint>
#include <utility>

#include "foundation/signals/SignalQuestReward.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

QuestRewardService::QuestRewardService(std::shared_ptr<PlayerProfile> profile,
                                       std::shared_ptr<IProfileManager> profileManager,
                                       std::shared_ptr<ICurrenciesService> currenciesService,
                                       std::shared_ptr<ItemsDatabase> itemsDatabase,
                                       std::shared_ptr<ICurrentLocationHolder> locationHolder,
                                       std::shared_ptr<di::SignalBus> signalBus,
                                       std::shared_ptr<QuestsManager> questsManager,
                                       std::shared_ptr<IStatusManager> statusManager)
    : TaskRewardManager(std::move(profile), std::move(profileManager), std::move(currenciesService),
                        std::move(itemsDatabase), std::move(locationHolder), std::move(signalBus)),
      _questsManager(std::move(questsManager)),
      _statusManager(std::move(statusManager)) {}

// The subscription goes into the base class's Disposable, so the inherited Dispose ends it and
// this class needs none of its own.
void QuestRewardService::Initialize() {
    Disposable.Add(SignalBus->Subscribe<SignalQuestReward>([this](const SignalQuestReward& s) { OnQuestReward(s.Key); }));
}

// A key that is not in the list (a reply for an earlier list) pays nothing.
void QuestRewardService::OnQuestReward(const std::string& key) {
    for (const QuestModel& quest : _questsManager->GetQuests()) {
        if (quest.Key != key) continue;
        // In 64 bits: the product of two 32-bit numbers never wraps there.
        int64_t reward = quest.Reward;
        // A Hard reward of 10 at a multiplier of 3 pays 30. Other types pass unchanged here; coins
        // are scaled later, in OnTaskReward.
        if (quest.RewardType == RewardType::Hard) reward *= _statusManager->StatusMultiply();
        OnTaskReward(quest.RewardType, reward);
        // Stops at the first match, so a key that appears twice in the list still pays once per
        // signal.
        return;
    }
    core::Log::Warning("QuestRewardService", "No quest with the rewarded key " + key);
}

}  // namespace tindrel
