#pragma once

#include <memory>

#include "ecs/generated/ContextsFwd.h"
#include "monetisation/offers/rewards/IOfferRewardStrategy.h"

namespace tindrel {

// A reward that the skill systems carry out: one UseSkill command of the
// skill's id and level, applied on their next run.
class AOfferRewardStrategy : public IOfferRewardStrategy {
public:
    explicit AOfferRewardStrategy(std::shared_ptr<Contexts> contexts);

    void ApplyReward(const SkillVo& skill) override;

protected:
    std::shared_ptr<Contexts> _contexts;
};

}  // namespace tindrel
