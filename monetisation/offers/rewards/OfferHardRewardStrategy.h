/*
 * Pairs the inherited ApplyReward, which issues a UseSkill command, with a lookup of the amount to
 * show. Showing and granting are separate calls, and GetReward changes nothing in the game.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/content/skills/ISkillsVariablesDatabase.h"
#include "monetisation/offers/rewards/AOfferRewardStrategy.h"
#include "platform/di/Inject.h"

namespace tindrel {

// An amount of a currency; the line shows the amount.
class OfferHardRewardStrategy final : public AOfferRewardStrategy {
public:
    using Deps = di::Inject<Contexts, ISkillsVariablesDatabase>;

    OfferHardRewardStrategy(std::shared_ptr<Contexts> contexts, std::shared_ptr<ISkillsVariablesDatabase> variables);

    ESkillStrategy OfferRewardSkillStrategy() const override { return ESkillStrategy::CurrencyAccrual; }
    int64_t GetReward(const SkillVo& skill) override;

private:
    // Used for the shown amount; the command carries just the skill's id and level.
    std::shared_ptr<ISkillsVariablesDatabase> _variables;
};

}  // namespace tindrel
