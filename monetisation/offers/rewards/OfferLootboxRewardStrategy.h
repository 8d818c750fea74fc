/*
 * Joins the base class's ApplyReward, which issues a UseSkill command, with a lookup of the number
 * to show. The lookup has no side effect on the game, so a reward can be shown without being
 * granted.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/content/skills/ISkillsVariablesDatabase.h"
#include "monetisation/offers/rewards/AOfferRewardStrategy.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Lootboxes of one kind; the line shows how many.
class OfferLootboxRewardStrategy final : public AOfferRewardStrategy {
public:
    using Deps = di::Inject<Contexts, ISkillsVariablesDatabase>;

    OfferLootboxRewardStrategy(std::shared_ptr<Contexts> contexts, std::shared_ptr<ISkillsVariablesDatabase> variables);

    ESkillStrategy OfferRewardSkillStrategy() const override { return ESkillStrategy::AddLootbox; }
    int64_t GetReward(const SkillVo& skill) override;

private:
    // Source of the shown count; ApplyReward does not consult it.
    std::shared_ptr<ISkillsVariablesDatabase> _variables;
};

}  // namespace tindrel
