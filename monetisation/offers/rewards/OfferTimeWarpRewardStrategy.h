/*
 * Combines the inherited ApplyReward, which issues a UseSkill command, with a lookup of the hours
 * to show. No coin amount is worked out here: the command names the skill and its level and
 * nothing more.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/content/skills/ISkillsVariablesDatabase.h"
#include "monetisation/offers/rewards/AOfferRewardStrategy.h"
#include "platform/di/Inject.h"

namespace tindrel {

// The coins of some hours of income; the line shows the hours.
class OfferTimeWarpRewardStrategy final : public AOfferRewardStrategy {
public:
    using Deps = di::Inject<Contexts, ISkillsVariablesDatabase>;

    OfferTimeWarpRewardStrategy(std::shared_ptr<Contexts> contexts, std::shared_ptr<ISkillsVariablesDatabase> variables);

    ESkillStrategy OfferRewardSkillStrategy() const override { return ESkillStrategy::TimeTravelOffer; }
    int64_t GetReward(const SkillVo& skill) override;

private:
    // Read for the shown hours; applying the reward does not go through it.
    std::shared_ptr<ISkillsVariablesDatabase> _variables;
};

}  // namespace tindrel
