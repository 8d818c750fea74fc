/*
 * Picks a skill id and its paid level out of the gameplay bonuses table for each of the two old
 * aura kinds.
 */
#include "foundation/serialization/migrations/AuraBonusSkills.h"

#include <utility>

#include "foundation/records/ERewardType.h"

namespace tindrel {

AuraBonusSkills::AuraBonusSkills(std::shared_ptr<IGameplayBonuses> bonuses) : _bonuses(std::move(bonuses)) {}

BonusSkill AuraBonusSkills::IncomeBoostSkill() {
    const MewBonusTypeVo& reward = _bonuses->MewBonus().GetReward(ERewardType::IncomeBoost);
    return {reward.SkillId, reward.PaidSkillLevel};
}

BonusSkill AuraBonusSkills::SpeedBoostSkill() {
    // The speed bonus is a single record, so there is no search by reward type here.
    const SpeedBonusVo& speed = _bonuses->SpeedBonus();
    return {speed.SpeedBonusSkillId, speed.SpeedBonusPaidSkillLevel};
}

}  // namespace tindrel
