/*
 * Looks up how many lootboxes an offer's reward line shows; handing them out is left to the
 * inherited UseSkill command.
 */
#include "monetisation/offers/rewards/OfferLootboxRewardStrategy.h"

#include <utility>

#include "foundation/content/skills/LootboxVariables.h"

namespace tindrel {

OfferLootboxRewardStrategy::OfferLootboxRewardStrategy(std::shared_ptr<Contexts> contexts, std::shared_ptr<ISkillsVariablesDatabase> variables)
    : AOfferRewardStrategy(std::move(contexts)), _variables(std::move(variables)) {}

// The count belongs to the pair of id and level, not to the skill id alone.
int64_t OfferLootboxRewardStrategy::GetReward(const SkillVo& skill) { return _variables->Get<LootboxVariables>(skill.Id(), skill.Level())->Amount; }

}  // namespace tindrel
