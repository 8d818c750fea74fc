/*
 * Looks up the hours that an offer's reward line shows; the income itself is left to the inherited
 * UseSkill command.
 */
#include "monetisation/offers/rewards/OfferTimeWarpRewardStrategy.h"

#include <utility>

#include "foundation/content/skills/TimeTravelOfferVariables.h"

namespace tindrel {

OfferTimeWarpRewardStrategy::OfferTimeWarpRewardStrategy(std::shared_ptr<Contexts> contexts, std::shared_ptr<ISkillsVariablesDatabase> variables)
    : AOfferRewardStrategy(std::move(contexts)), _variables(std::move(variables)) {}

// The result is a number of hours, not of coins, and depends on both id and level.
int64_t OfferTimeWarpRewardStrategy::GetReward(const SkillVo& skill) { return _variables->Get<TimeTravelOfferVariables>(skill.Id(), skill.Level())->Hours; }

}  // namespace tindrel
