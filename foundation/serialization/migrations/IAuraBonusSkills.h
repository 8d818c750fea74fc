#pragma once

#include <cstdint>

namespace tindrel {

// The skill a paid bonus applies, as the gameplay bonuses configure it.
struct BonusSkill {
    int32_t SkillId = 0;
    int32_t SkillLevel = 0;
};

// What the version-2 migration needs of the gameplay bonuses: the skills that
// replaced the old income and speed auras. Either look-up throws, with the
// bonuses table's own message, when the bonus is not configured.
class IAuraBonusSkills {
public:
    virtual ~IAuraBonusSkills() = default;
    // The first flying-bonus reward of type IncomeBoost, at its paid level.
    virtual BonusSkill IncomeBoostSkill() = 0;
    // The speed bonus's skill, at its paid level.
    virtual BonusSkill SpeedBoostSkill() = 0;
};

}  // namespace tindrel
