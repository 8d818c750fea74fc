/*
 * Grants fortune-wheel wins. A successful reply is reported to analytics, resolved to a reward by
 * its key and held by a timer of its own; when the timer fires, the reward becomes a skill use and
 * a congratulation window. The number in the window's text comes from the same skill variables
 * that other code can ask for through GetRewardValue.
 */
#include "economy/rewards/SpinRewardService.h"

#include <string>
#include <utility>

#include "economy/rewards/RewardActions.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/skills/BonusDurationVariables.h"
#include "foundation/content/skills/CurrencyAccrualVariables.h"
#include "foundation/content/skills/DropBoxVariables.h"
#include "foundation/content/skills/LootboxVariables.h"
#include "foundation/content/skills/TimeTravelVariables.h"
#include "foundation/signals/SignalSpinRewardWin.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {

// Being noreturn, it can close the default branch of both switches below: no text is left unset
// and GetRewardValue needs no return after it.
[[noreturn]] void UnknownRewardType(ERewardType type) {
    core::ThrowArgumentOutOfRangeException("RewardType", "[SpinRewardService] No value for the reward type " +
                                                             std::to_string(static_cast<int>(type)));
}

}  // namespace

SpinRewardService::SpinRewardService(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<Contexts> contexts,
                                     std::shared_ptr<ISkillsVariablesDatabase> skillsVariablesDatabase,
                                     std::shared_ptr<IAnalyticsWrapper> analyticsWrapper,
                                     std::shared_ptr<SpinRewardsDatabase> spinRewardsDatabase,
                                     std::shared_ptr<rx::Scheduler> scheduler)
    : _signalBus(std::move(signalBus)),
      _contexts(std::move(contexts)),
      _skillsVariablesDatabase(std::move(skillsVariablesDatabase)),
      _analyticsWrapper(std::move(analyticsWrapper)),
      _spinRewardsDatabase(std::move(spinRewardsDatabase)),
      _scheduler(std::move(scheduler)) {}

void SpinRewardService::Initialize() {
    // A reply naming a reward the content lacks is logged and skipped, so the
    // wheel that waits on the same signal still hears it.
    _disposable.Add(SubscribeTotal<SignalSpinRewardWin>(
        *_signalBus, "SpinRewardService", [this](const SignalSpinRewardWin& s) { OnSpinRewardWin(s); }));
}

void SpinRewardService::OnSpinRewardWin(const SignalSpinRewardWin& signal) {
    // A failed reply carries no win: it is neither granted nor reported to analytics.
    if (!signal.ErrorCode.IsSuccess()) return;
    // Sent before the lookup, so the event is recorded even for a key the content lacks.
    _analyticsWrapper->Event(EventKey::SpinReward, {{"rewards", signal.Reply.Key}});
    // Kept as a copy, because the timer's callback needs the reward after this call and its signal
    // are gone.
    const SpinRewardVo reward = _spinRewardsDatabase->GetReward(signal.Reply.Key);
    // The id is taken before the timer is made so that the callback can capture it and remove its
    // own entry. Two wins one second apart get ids 0 and 1, and the second neither replaces nor
    // delays the first.
    const uint64_t id = _nextTimer++;
    _observableSpinRewardTimers.emplace(id, _scheduler->Timer(RewardDelaySeconds, [this, id, reward] {
        // Forgetting the handle may end this very callback object: work on copies.
        SpinRewardService* self = this;
        const SpinRewardVo won = reward;
        self->_observableSpinRewardTimers.erase(id);
        self->ToSpinReward(won);
    }));
}

void SpinRewardService::ToSpinReward(const SpinRewardVo& reward) {
    // Read before anything is posted: a reward type without a value throws here, with no skill
    // used and no window opened.
    const int32_t value = GetRewardValue(reward);
    std::string text;
    switch (reward.RewardType) {
        case ERewardType::Science:
        case ERewardType::Hard_Currency:
        case ERewardType::Jackpot:
        case ERewardType::Lootbox:
        case ERewardType::UnitsDrop: text = "x" + std::to_string(value); break;
        case ERewardType::SpeedBoost: text = "x2\n " + std::to_string(value) + " sec"; break;
        case ERewardType::IncomeBoost: text = "+400%\n " + std::to_string(value) + " sec"; break;
        // The value is in seconds and the division drops the remainder: 7200 reads "x2 h" and 5400
        // reads "x1 h".
        case ERewardType::TimeWarp: text = "x" + std::to_string(value / 3600) + " h"; break;
        default: UnknownRewardType(reward.RewardType);
    }
    // This command is what grants the reward; the text built above is for display only.
    PostUseSkill(*_contexts, reward.SkillId, reward.SkillLevel);
    ShowCongratulation(*_signalBus, reward.Icon + "Win", text);
}

int32_t SpinRewardService::GetRewardValue(const SpinRewardVo& reward) {
    auto& variables = *_skillsVariablesDatabase;
    // The reward type decides which kind of variables the skill is read as, and the skill's id and
    // level pick the entry. A new reward type needs a case here and one in ToSpinReward, or it is
    // refused.
    switch (reward.RewardType) {
        case ERewardType::Science:
        case ERewardType::Hard_Currency:
        case ERewardType::Jackpot:
            return variables.Get<CurrencyAccrualVariables>(reward.SkillId, reward.SkillLevel)->Amount;
        case ERewardType::Lootbox: return variables.Get<LootboxVariables>(reward.SkillId, reward.SkillLevel)->Amount;
        case ERewardType::SpeedBoost:
        case ERewardType::IncomeBoost: {
            // Shown in seconds, as a 32-bit number: the low 32 bits of the duration.
            const int64_t duration = variables.Get<BonusDurationVariables>(reward.SkillId, reward.SkillLevel)->Duration;
            // A duration of 30 stays 30. One of 4294967326, which is 2^32 + 30, also gives 30.
            return static_cast<int32_t>(static_cast<uint32_t>(duration));
        }
        case ERewardType::TimeWarp:
            return variables.Get<TimeTravelVariables>(reward.SkillId, reward.SkillLevel)->Seconds;
        case ERewardType::UnitsDrop: return variables.Get<DropBoxVariables>(reward.SkillId, reward.SkillLevel)->Amount;
        default: UnknownRewardType(reward.RewardType);
    }
}

void SpinRewardService::Dispose() {
    // The timers' callbacks use this object, so their handles are dropped here together with the
    // subscription.
    _observableSpinRewardTimers.clear();
    _disposable.Dispose();
}

}  // namespace tindrel
