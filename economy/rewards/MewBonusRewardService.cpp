/*
 * Turns the signal for a taken bonus into a skill use. The signal's key picks the reward from the
 * gameplay bonuses, its currency type picks the skill level, and the result is posted as a command
 * for the skill systems.
 */
#include "economy/rewards/MewBonusRewardService.h"

#include <utility>

#include "economy/rewards/RewardActions.h"
#include "foundation/signals/SignalMewBonusReward.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

MewBonusRewardService::MewBonusRewardService(std::shared_ptr<di::SignalBus> signalBus,
                                             std::shared_ptr<Contexts> contexts,
                                             std::shared_ptr<IGameplayBonuses> gameplayBonuses)
    : _signalBus(std::move(signalBus)), _contexts(std::move(contexts)), _gameplayBonuses(std::move(gameplayBonuses)) {}

void MewBonusRewardService::Initialize() {
    _disposable.Add(_signalBus->Subscribe<SignalMewBonusReward>(
        [this](const SignalMewBonusReward& s) { OnMewBonusReward(s); }));
}

void MewBonusRewardService::OnMewBonusReward(const SignalMewBonusReward& signal) {
    const MewBonusTypeVo& reward = _gameplayBonuses->MewBonus().GetReward(signal.Key);
    // Only Hard selects the paid level. Every other currency type, Soft included, gets the free
    // one.
    const int32_t level = signal.Type == ECurrencyType::Hard ? reward.PaidSkillLevel : reward.FreeSkillLevel;
    PostUseSkill(*_contexts, reward.SkillId, level);
}

void MewBonusRewardService::Dispose() { _disposable.Dispose(); }

}  // namespace tindrel
