/*
 * Looks up the currency amount for an offer's reward line; granting it is left to the inherited
 * UseSkill command.
 */
#include "monetisation/offers/rewards/OfferHardRewardStrategy.h"

#include <utility>

#include "foundation/content/skills/CurrencyAccrualVariables.h"

namespace tindrel {

OfferHardRewardStrategy::OfferHardRewardStrategy(std::shared_ptr<Contexts> contexts, std::shared_ptr<ISkillsVariablesDatabase> variables)
    : AOfferRewardStrategy(std::move(contexts)), _variables(std::move(variables)) {}

// Id and level together select the variables, so the amount can differ between levels of one
// skill.
int64_t OfferHardRewardStrategy::GetReward(const SkillVo& skill) { return _variables->Get<CurrencyAccrualVariables>(skill.Id(), skill.Level())->Amount; }

}  // namespace tindrel
