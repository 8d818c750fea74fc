#pragma once

#include <memory>

#include "foundation/content/skills/IGameplayBonuses.h"
#include "foundation/serialization/migrations/IAuraBonusSkills.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Serves the old auras' replacement skills from the gameplay bonuses table.
// The table is read at every call, so a table refilled after start is seen.
class AuraBonusSkills final : public IAuraBonusSkills {
public:
    using Deps = di::Inject<IGameplayBonuses>;

    explicit AuraBonusSkills(std::shared_ptr<IGameplayBonuses> bonuses);

    // Throws "[MewBonusVo] Reward with type: IncomeBoost not found" when the
    // flying bonus carries no income reward.
    BonusSkill IncomeBoostSkill() override;
    BonusSkill SpeedBoostSkill() override;

private:
    std::shared_ptr<IGameplayBonuses> _bonuses;
};

}  // namespace tindrel
